#pragma once

#include <string>

#include "framework/general_options.hpp"
#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"

// Scene changes made by the home and play screens: through the scene manager
// (LoadSceneAsync(name, options, Single, no loading bar), handed to the shared routine runner).
// Without a scene manager the request is logged as an error and nothing is loaded.
namespace scene_loads {

void LoadThroughSceneManager(const std::string& sceneName, Kelvra::Core::GeneralOptionsPtr options = nullptr);

// The options of a game start: "difficultLevel", "gameMode", "isSavedGame", in that order.
Kelvra::Core::GeneralOptionsPtr GameOptions(GameMode mode, DifficultLevel level, bool isSavedGame);

// The play scene of a mode ("TimeModeScene", ...), or "" for a value outside the enumeration.
std::string SceneOfMode(GameMode mode);

// The daily challenge's play screen (the Challenge rules on the Normal board, one level: see
// game/daily_challenge.hpp), and its start from the home screen.
inline constexpr const char* kDailyChallengeScene = "DailyChallengeScene";
void StartDailyChallenge();

// A new Time-mode game on the board of `level`, as the pause and lose pop-ups start one.
void StartNewTimeGame(DifficultLevel level);

// A new game of the current game manager's mode and board in the current save area, which is
// marked as holding a game again (so it can be resumed from the home screen after leaving it);
// a restart never moves a game into another mode's save area. Nothing without a game manager.
void RestartSameMode();

}  // namespace scene_loads
