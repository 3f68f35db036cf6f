/*
 * Checks how a cell is written as text and compared, and how it is turned into a single number and
 * back.
 */
#include <gtest/gtest.h>

#include "board/base_util.hpp"
#include "board/cell.hpp"

namespace {

TEST(Cell, TextFormAndEquality) {
    EXPECT_EQ(Cell(3, 5).ToString(), "(3,5)");
    EXPECT_EQ(Cell(-1, 12).ToString(), "(-1,12)");
    EXPECT_EQ(Cell(2, 1), Cell(2, 1));
    EXPECT_NE(Cell(2, 1), Cell(1, 2));
}

TEST(BaseUtil, CellIdsOnANormalBoard) {
    struct Case {
        Cell cell;
        int32_t id;
    };
    // An id is (row - 1) * columns + column, with the ring columns counted: (2,1) gives 12 + 1 =
    // 13 and (5,10) gives 4 * 12 + 10 = 58.
    for (const Case tc : {Case{{1, 1}, 1}, Case{{1, 10}, 10}, Case{{2, 1}, 13}, Case{{5, 10}, 58}}) {
        EXPECT_EQ(BaseUtil::GetCellId(tc.cell, 7, 12), tc.id) << tc.cell;
        EXPECT_EQ(BaseUtil::GetCellById(tc.id, 7, 12), tc.cell) << tc.id;
    }
    // The row count plays no part.
    EXPECT_EQ(BaseUtil::GetCellById(13, 0, 12), Cell(2, 1));
    EXPECT_EQ(BaseUtil::GetCellId(Cell(2, 1), 99, 12), 13);
}

TEST(BaseUtil, IdsRoundTripOnEveryInnerCell) {
    // The 3 by 3 board is the smallest case, with (1,1) as its single inner cell.
    for (const auto& [rows, cols] : {std::pair{7, 12}, std::pair{12, 10}, std::pair{3, 3}}) {
        for (int r = 1; r < rows - 1; ++r) {
            for (int c = 1; c < cols - 1; ++c) {
                EXPECT_EQ(BaseUtil::GetCellById(BaseUtil::GetCellId(Cell(r, c), rows, cols), rows, cols), Cell(r, c));
            }
        }
    }
}

}  // namespace
