#pragma once
// The replays of finished games. They are kept beside the replay of the run under way (the
// recorder's folder, replays/ in the data folder) as <UTC stamp>-<mode>-<board>.tlr, the stamp
// "YYYYMMDDTHHMMSSZ" of the wall clock the game reads (with "_N" after it for a second game in
// the same second). The newest kKeptReplays stay, and every personal best (their names are
// listed in the store under kBestReplaysKey, one a line); older ones are removed.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"

namespace replay_keeper {

inline constexpr std::size_t kKeptReplays = 50;
inline constexpr const char* kBestReplaysKey = "ReplayPersonalBests";

// Keeps the run's replay up to now as the replay of the game that just finished, then prunes the
// folder. The kept file's name, or nothing when the run records no replay or it could not be
// copied. A personal best's name is in the store (saved) before this returns.
std::optional<std::string> KeepFinishedGame(GameMode mode, DifficultLevel board, bool personalBest);
// The same for a game kept under another name than its mode's: the daily challenge's attempts are
// <UTC stamp>-Daily-<board>.tlr.
inline constexpr const char* kDailyName = "Daily";
std::optional<std::string> KeepFinishedGame(const std::string& modeName, DifficultLevel board, bool personalBest);

// Whether `name` is a kept game's replay (a stamp first, ".tlr" last).
bool IsKeptReplayName(const std::string& name);

// Removes the kept replays of `folder` beyond the newest `keep` (by name, which sorts by time),
// sparing the names in `spared`. Other files are never touched.
void Prune(const std::filesystem::path& folder, std::size_t keep, const std::set<std::string>& spared);

}  // namespace replay_keeper
