#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The whole state of a board: rows x cols signed 32-bit values addressed as (row, col).
// 0 is an empty cell, 1 and up a tile face. Boards in play keep their outer ring (row 0,
// row rows-1, column 0, column cols-1) at 0 so that connection paths can run around the
// tiles; the matrix itself does not enforce that, the rules that write it keep it.
class BoardMatrix {
public:
    BoardMatrix() = default;
    // A zero-filled grid. Throws std::invalid_argument for a negative dimension.
    BoardMatrix(int rows, int cols);

    // Builds a matrix from its rows. Throws std::invalid_argument when the rows differ in length.
    static BoardMatrix FromRows(const std::vector<std::vector<int32_t>>& rows);

    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // Unchecked access; (r, c) must lie inside the grid.
    int32_t& operator()(int r, int c) { return values_[static_cast<std::size_t>(r) * cols_ + c]; }
    int32_t operator()(int r, int c) const { return values_[static_cast<std::size_t>(r) * cols_ + c]; }

    // Checked read. Throws std::out_of_range outside the grid.
    int32_t at(int r, int c) const;

    bool Contains(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }
    // True for the cells that may hold tiles: rows 1..rows-2, columns 1..cols-2.
    bool IsInner(int r, int c) const { return r >= 1 && c >= 1 && r < rows_ - 1 && c < cols_ - 1; }

    // Row-major values, rows() * cols() entries.
    const std::vector<int32_t>& values() const { return values_; }

    friend bool operator==(const BoardMatrix&, const BoardMatrix&) = default;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<int32_t> values_;
};
