/*
 * Checks a matrix of 32-bit values that starts at zero and is stored row by row, with its
 * bounds-checked read, its comparison, and the sizes and row lists it refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "board/board_matrix.hpp"

namespace {

TEST(BoardMatrix, ZeroFilledRowMajorWithCheckedRead) {
    BoardMatrix m(3, 4);
    EXPECT_EQ(m.values(), std::vector<int32_t>(12, 0));
    m(1, 2) = 7;
    // Row 1, column 2 with four columns is element 1 * 4 + 2 = 6.
    EXPECT_EQ(m.values()[1 * 4 + 2], 7);
    EXPECT_EQ(m.at(1, 2), 7);
    EXPECT_THROW(m.at(3, 0), std::out_of_range);
    EXPECT_THROW(m.at(0, 4), std::out_of_range);
    EXPECT_THROW(m.at(-1, 0), std::out_of_range);
    EXPECT_TRUE(m.IsInner(1, 2));
    // Column 3 is the last of four, so it belongs to the ring.
    EXPECT_FALSE(m.IsInner(1, 3));
    EXPECT_FALSE(m.IsInner(0, 1));
}

TEST(BoardMatrix, FromRowsAndEquality) {
    const BoardMatrix m = BoardMatrix::FromRows({{0, 0, 0}, {0, 5, 0}});
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.cols(), 3);
    EXPECT_EQ(m(1, 1), 5);
    BoardMatrix same(2, 3);
    same(1, 1) = 5;
    EXPECT_EQ(m, same);
    EXPECT_NE(m, BoardMatrix(2, 3));
    // Both hold six zeros, so only the shape tells them apart.
    EXPECT_NE(BoardMatrix(2, 3), BoardMatrix(3, 2));
    EXPECT_THROW(BoardMatrix::FromRows({{0, 0}, {0}}), std::invalid_argument);
    EXPECT_THROW(BoardMatrix(-1, 2), std::invalid_argument);
}

}  // namespace
