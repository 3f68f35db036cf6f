#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"

// The saved game and the chosen tile theme, kept in the preference store (host::Prefs).
//
// There are two save areas, one per board size: every saved-game key is its base key followed by
// the save-area number in decimal (SCORE0, MATRIX1, ...). The save area itself lives in memory only
// and starts at 0; the home screen chooses it before each game. Every property reads or writes the
// store directly, so a value written is seen by every later read; reading never creates a key.
// The store is not flushed here: callers that need durability call host::Prefs::Save().
class Settings {
public:
    static constexpr std::string_view kSearchNumKey = "SEARCH_NUM";
    static constexpr std::string_view kShuffeNumKey = "SHUFFE_NUM";
    static constexpr std::string_view kTimeNumKey = "TIME_NUM";
    static constexpr std::string_view kHasSaveKey = "HAS_SAVE";
    static constexpr std::string_view kGameModeKey = "GAME_MODE";
    static constexpr std::string_view kDifficultLevelKey = "DIFFICULT_LEVER";
    static constexpr std::string_view kLevelKey = "LEVEL";
    static constexpr std::string_view kScoreKey = "SCORE";
    static constexpr std::string_view kRemainTimeKey = "REMAIN_TIME";
    static constexpr std::string_view kPairNumKey = "PAIR_NUM";
    static constexpr std::string_view kMatrixKey = "MATRIX";
    static constexpr std::string_view kCurrentThemeKey = "CURRENT_THEME";
    // Best score shown on the home screen; the same in both save areas.
    static constexpr std::string_view kBestScoreKey = "bestscore";

    static std::int32_t SaveMode();
    static void SetSaveMode(std::int32_t saveMode);

    // The key of `baseKey` in the current save area.
    static std::string KeyOf(std::string_view baseKey);

    static std::int32_t SearchNum();
    static void SetSearchNum(std::int32_t value);
    static std::int32_t ShuffeNum();
    static void SetShuffeNum(std::int32_t value);
    static std::int32_t TimeNum();
    static void SetTimeNum(std::int32_t value);
    static std::int32_t HasSave();
    // The saved-game flag of save area `area`, whatever the current area is.
    static std::int32_t HasSaveIn(std::int32_t area);
    static void SetHasSave(std::int32_t value);
    // The stored integer; it may name no mode or difficulty when the store was damaged.
    static std::int32_t GameMode();
    static void SetGameMode(std::int32_t value);
    static std::int32_t DifficultLevel();
    static void SetDifficultLevel(std::int32_t value);
    static std::int32_t Level();
    static void SetLevel(std::int32_t value);
    static std::int32_t Score();
    static void SetScore(std::int32_t value);
    // Whole seconds; the game manager truncates its clock before writing.
    static std::int32_t RemainTime();
    static void SetRemainTime(std::int32_t value);
    static std::int32_t PairNum();
    static void SetPairNum(std::int32_t value);

    // The stored board matrix, row after row; empty when absent or damaged (see stored_int_array).
    static std::vector<std::int32_t> Matrix();
    static void SetMatrix(std::span<const std::int32_t> values);

    // Id of the chosen tile theme; nothing on a fresh install. An empty string means the first theme.
    static std::optional<std::string> CurrentTheme();
    static void SetCurrentTheme(std::string_view themeId);

    // Best score per mode and board size: the mode's name followed by the board's name, e.g.
    // "TimeNormal". The same in both save areas.
    static std::string BestScoreKey(::GameMode mode, ::DifficultLevel level);
    // A best score ("bestscore" or a BestScoreKey), clamped into the score's range (counter_limits.hpp);
    // 0 when absent.
    static std::int32_t BestScore(std::string_view key);
    // Stores `score` (clamped into the score's range) under the best-score `key` when it beats it.
    static void RaiseBestScore(std::string_view key, std::int32_t score);

private:
    static std::int32_t ReadInt(std::string_view baseKey);
    static void WriteInt(std::string_view baseKey, std::int32_t value);
};
