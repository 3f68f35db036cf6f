/*
 * Builds the row-major grid and guards its checked read, reporting bad sizes or coordinates by
 * exception.
 */
#include "board/board_matrix.hpp"

#include <stdexcept>
#include <string>

BoardMatrix::BoardMatrix(int rows, int cols) {
    // Tested before the casts below, which would turn a negative size into a huge unsigned one.
    if (rows < 0 || cols < 0) {
        throw std::invalid_argument("board matrix dimensions must not be negative: " + std::to_string(rows) + " x " +
                                    std::to_string(cols));
    }
    rows_ = rows;
    cols_ = cols;
    values_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
}

BoardMatrix BoardMatrix::FromRows(const std::vector<std::vector<int32_t>>& rows) {
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    BoardMatrix matrix(rowCount, colCount);
    for (int r = 0; r < rowCount; ++r) {
        // Checked before the row is copied, because a shorter row would be read past its end.
        if (static_cast<int>(rows[r].size()) != colCount) {
            throw std::invalid_argument("board matrix rows differ in length: row 0 has " + std::to_string(colCount) +
                                        " values, row " + std::to_string(r) + " has " + std::to_string(rows[r].size()));
        }
        for (int c = 0; c < colCount; ++c) {
            matrix(r, c) = rows[r][c];
        }
    }
    return matrix;
}

int32_t BoardMatrix::at(int r, int c) const {
    // Bounds are tested per coordinate, since the flat index alone can hide an error: in a 3 x 4
    // grid, (0, 5) would silently read (1, 1).
    if (!Contains(r, c)) {
        throw std::out_of_range("cell (" + std::to_string(r) + "," + std::to_string(c) + ") is outside the " +
                                std::to_string(rows_) + " x " + std::to_string(cols_) + " board matrix");
    }
    return (*this)(r, c);
}
