/*
 * Converts game enumerations to and from names and stored integers, and gives each difficulty its
 * board size.
 */
#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"
#include "game/game_state.hpp"

// The names and values come from each enumeration's EnumTraits entries, its one list of them.
namespace {

template <Kelvra::Core::ListedEnum E>
std::string_view NameOf(E value) {
    // An unlisted value yields an empty view, so callers need no optional.
    return Kelvra::Core::EnumName(value).value_or(std::string_view{});
}

template <Kelvra::Core::ListedEnum E>
std::optional<E> FromValue(std::int32_t value) {
    const auto e = static_cast<E>(value);
    // The cast accepts unlisted integers too; the name lookup filters them, so 2 gives no
    // DifficultLevel.
    if (!Kelvra::Core::EnumName(e)) return std::nullopt;
    return e;
}

}  // namespace

std::string_view GameStateName(GameState state) { return NameOf(state); }

std::optional<GameState> GameStateFromName(std::string_view name) { return Kelvra::Core::EnumParse<GameState>(name); }

std::string_view GameModeName(GameMode mode) { return NameOf(mode); }

std::optional<GameMode> GameModeFromValue(std::int32_t value) { return FromValue<GameMode>(value); }

std::string_view DifficultLevelName(DifficultLevel level) { return NameOf(level); }

std::optional<DifficultLevel> DifficultLevelFromValue(std::int32_t value) { return FromValue<DifficultLevel>(value); }

BoardSize BoardSizeOf(DifficultLevel level) {
    // Less the border ring, 12 x 10 leaves 10 x 8 = 80 cells, or 40 pairs; 7 x 12 leaves 50 cells,
    // 25 pairs.
    if (level == DifficultLevel::Hard) return {12, 10};
    return {7, 12};
}
