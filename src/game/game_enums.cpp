#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"
#include "game/game_state.hpp"

#include <array>

namespace {

constexpr std::array<std::string_view, 9> kStateNames = {
    "Entry",    "LoadSavedGame", "StartGame",       "EnterLevel", "EndLevel",
    "Matching", "ResetMap",      "CreateNextLevel", "EndGame",
};
constexpr std::array<std::string_view, 4> kModeNames = {"Leisure", "Time", "Challenge", "Survival"};
constexpr std::array<std::string_view, 2> kDifficultyNames = {"Normal", "Hard"};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) return {};
    return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view GameStateName(GameState state) {
    return NameAt(kStateNames, static_cast<std::int32_t>(state));
}

std::optional<GameState> GameStateFromName(std::string_view name) {
    for (std::size_t i = 0; i < kStateNames.size(); ++i) {
        if (kStateNames[i] == name) return static_cast<GameState>(i);
    }
    return std::nullopt;
}

std::string_view GameModeName(GameMode mode) { return NameAt(kModeNames, static_cast<std::int32_t>(mode)); }

std::optional<GameMode> GameModeFromValue(std::int32_t value) {
    if (value < 0 || value >= static_cast<std::int32_t>(kModeNames.size())) return std::nullopt;
    return static_cast<GameMode>(value);
}

std::string_view DifficultLevelName(DifficultLevel level) {
    return NameAt(kDifficultyNames, static_cast<std::int32_t>(level));
}

std::optional<DifficultLevel> DifficultLevelFromValue(std::int32_t value) {
    if (value < 0 || value >= static_cast<std::int32_t>(kDifficultyNames.size())) return std::nullopt;
    return static_cast<DifficultLevel>(value);
}

BoardSize BoardSizeOf(DifficultLevel level) {
    if (level == DifficultLevel::Hard) return {12, 10};
    return {7, 12};
}
