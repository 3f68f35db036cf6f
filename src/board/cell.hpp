#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// One coordinate of the board matrix: `row` indexes the first dimension, `col` the second.
// A plain value: two cells are the same position when both fields are equal.
struct Cell {
    int32_t row = 0;
    int32_t col = 0;

    constexpr Cell() = default;
    constexpr Cell(int32_t r, int32_t c) : row(r), col(c) {}

    // "(row,col)" in decimal without blanks, e.g. "(3,5)".
    std::string ToString() const;

    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Prints ToString(); lets test frameworks and logs show cells readably.
std::ostream& operator<<(std::ostream& out, const Cell& cell);
