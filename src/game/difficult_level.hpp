#pragma once

#include <cstdint>
#include <optional>
#include <array>
#include <string_view>

#include "framework/enum_traits.hpp"

// Board setup of a game: Normal 7 x 12, Hard 12 x 10 (rows x columns, border ring included).
enum class DifficultLevel : std::int32_t {
    Normal = 0,
    Hard = 1,
};

struct BoardSize {
    int rows;
    int cols;
};

// The board size of a difficulty; a value outside the enumeration gets the Normal size.
BoardSize BoardSizeOf(DifficultLevel level);

// The difficulty's name ("Normal", "Hard"), or an empty view for a value outside the enumeration.
std::string_view DifficultLevelName(DifficultLevel level);
// The difficulty of stored value `value`, or nothing when no difficulty has it.
std::optional<DifficultLevel> DifficultLevelFromValue(std::int32_t value);

template <>
struct Kelvra::Core::EnumTraits<DifficultLevel> {
    using E = DifficultLevel;
    static constexpr std::array<EnumEntry<E>, 2> entries{{{E::Normal, "Normal"}, {E::Hard, "Hard"}}};
};
