#pragma once

#include <cstdint>
#include <optional>
#include <array>
#include <string_view>

#include "framework/enum_traits.hpp"

// The four rule sets of a game. The values are stored in the saved game and passed with a scene load.
enum class GameMode : std::int32_t {
    Leisure = 0,
    Time = 1,
    Challenge = 2,
    Survival = 3,
};

// The mode's name ("Leisure", ...), or an empty view for a value outside the enumeration.
std::string_view GameModeName(GameMode mode);
// The mode of stored value `value`, or nothing when no mode has it.
std::optional<GameMode> GameModeFromValue(std::int32_t value);

template <>
struct Kelvra::Core::EnumTraits<GameMode> {
    using E = GameMode;
    static constexpr std::array<EnumEntry<E>, 4> entries{
        {{E::Leisure, "Leisure"}, {E::Time, "Time"}, {E::Challenge, "Challenge"}, {E::Survival, "Survival"}}};
};
