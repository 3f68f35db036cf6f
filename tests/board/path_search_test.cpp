#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/core_game.hpp"
#include "board_test_support.hpp"

using board_test::Board;

namespace {

struct PathCase {
    const char* name;
    std::vector<std::string> board;  // inner rows, row 1 first
    Cell a;
    Cell b;
    std::vector<Cell> expected;
    friend void PrintTo(const PathCase& tc, std::ostream* os) { *os << tc.name; }
};

class PathExamples : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathExamples, ReturnsThePathOfTheFixedOrder) {
    const PathCase& tc = GetParam();
    const BoardMatrix m = Board(tc.board);
    EXPECT_EQ(CoreGame::GetWayBetweenTwoCell(m, tc.a, tc.b), tc.expected) << board_test::Picture(m);
}

INSTANTIATE_TEST_SUITE_P(
    Board, PathExamples,
    ::testing::Values(
        PathCase{"AdjacentInARow", {"AA"}, {1, 1}, {1, 2}, {{1, 1}, {1, 2}}},
        PathCase{"OpenColumn", {"A", ".", "A"}, {3, 1}, {1, 1}, {{3, 1}, {1, 1}}},
        // Blocked row: only a U over a horizontal middle row joins them. Going to higher rows,
        // row 3 has free end columns but a tile between, so the scan goes on to row 4.
        PathCase{
            "SameRowUpwardU", {".....", "A.B.A", "..C..", "....."}, {2, 1}, {2, 5}, {{2, 1}, {4, 1}, {4, 5}, {2, 5}}},
        // Upward the end column is blocked at row 3: that scan gives up, the lower rows win.
        PathCase{"SameRowGivesUpUpwardThenGoesDown",
                 {".....", "A.B.A", "....D", "....."},
                 {2, 1},
                 {2, 5},
                 {{2, 1}, {1, 1}, {1, 5}, {2, 5}}},
        // One turn: four entries, the first corner coinciding with the first cell.
        PathCase{"LShapeListsBothCorners", {"A...", "....", "...A"}, {1, 1}, {3, 4}, {{1, 1}, {1, 1}, {3, 1}, {3, 4}}},
        // Vertical middle inside the column range wins over a horizontal one (row 1 would do),
        // and the column nearest the left cell wins.
        PathCase{
            "InsideColumnBeforeInsideRow", {"A...", "B.B.", "...A"}, {1, 1}, {3, 4}, {{1, 1}, {1, 2}, {3, 2}, {3, 4}}},
        PathCase{"InsideRowNearestTheLowerCell",
                 {"AB.", "...", "...", ".BA"},
                 {1, 1},
                 {4, 3},
                 {{1, 1}, {2, 1}, {2, 3}, {4, 3}}},
        // Columns on both sides are open: beyond the larger column comes first.
        PathCase{"UBeyondLargerColumnFirst", {".A.", ".B.", ".A."}, {1, 2}, {3, 2}, {{1, 2}, {1, 3}, {3, 3}, {3, 2}}},
        // Full board: the outermost column joins through the border column.
        PathCase{"FullBoardRightBorder", {"BCA", "DEF", "GHA"}, {1, 3}, {3, 3}, {{1, 3}, {1, 4}, {3, 4}, {3, 3}}},
        PathCase{"FullBoardLeftBorder", {"ABC", "DEF", "AHG"}, {3, 1}, {1, 1}, {{3, 1}, {3, 0}, {1, 0}, {1, 1}}},
        PathCase{"SameCellTwice", {"AA"}, {1, 1}, {1, 1}, {}}, PathCase{"EmptyCell", {"A."}, {1, 1}, {1, 2}, {}},
        PathCase{"DifferentFaces", {"AB"}, {1, 1}, {1, 2}, {}}, PathCase{"BorderCell", {"A"}, {0, 1}, {1, 1}, {}},
        PathCase{"OutsideTheMatrix", {"A"}, {1, 1}, {9, 9}, {}},
        // Enclosed: every route needs three turns.
        PathCase{"NoPathWithinTwoTurns", {"A.BB", "B..B", "BB.A"}, {1, 1}, {3, 4}, {}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(PathSearch, LineChecksLookOnlyStrictlyBetweenTheEnds) {
    const BoardMatrix m = Board({"AB.A", "A..B"});
    EXPECT_TRUE(CoreGame::CheckLineX(m, 1, 2, 1));   // adjacent: nothing between
    EXPECT_TRUE(CoreGame::CheckLineX(m, 3, 3, 1));   // same column
    EXPECT_FALSE(CoreGame::CheckLineX(m, 4, 1, 1));  // order of the ends does not matter
    EXPECT_TRUE(CoreGame::CheckLineX(m, 1, 4, 2));
    EXPECT_TRUE(CoreGame::CheckLineY(m, 0, 3, 3));  // (1,3) and (2,3) are empty
    EXPECT_FALSE(CoreGame::CheckLineY(m, 3, 0, 1));
}

TEST(PathSearch, MiddleSegmentSearchesReportNotFoundAsMinusOne) {
    // Same row: a vertical middle outside the column range needs the other tile out of the way.
    const BoardMatrix m = Board({"A.A", "..."});
    EXPECT_EQ(CoreGame::CheckMoreLineX(m, {1, 1}, {1, 3}, 1), -1);
    EXPECT_EQ(CoreGame::CheckMoreLineX(m, {1, 1}, {1, 3}, -1), -1);
    EXPECT_EQ(CoreGame::CheckMoreLineY(m, {1, 1}, {1, 3}, 1), 2);
    EXPECT_EQ(CoreGame::CheckMoreLineY(m, {1, 1}, {1, 3}, -1), 0);
    EXPECT_EQ(CoreGame::CheckRectX(m, {1, 1}, {1, 3}), 2);
    const BoardMatrix blocked = Board({"ABA"});
    EXPECT_EQ(CoreGame::CheckRectX(blocked, {1, 1}, {1, 3}), -1);
    EXPECT_EQ(CoreGame::CheckRectY(blocked, {1, 3}, {1, 1}), -1);
}

// Completeness and validity against the reference search, on boards from full to sparse.
// Any two tiles are tried: the second one is given the first one's face, so every occupancy
// pattern is exercised, not only the pairs the generator happened to make equal.
TEST(PathSearch, AgreesWithBreadthFirstSearchOnRandomBoards) {
    struct Size {
        int rows, cols;
    };
    int joined = 0;
    int refused = 0;
    for (const Size size : {Size{7, 12}, Size{12, 10}}) {
        const int pairs = (size.rows - 2) * (size.cols - 2) / 2;
        for (uint64_t seed = 0; seed < 60; ++seed) {
            const BoardMatrix board =
                board_test::MidGameBoard(size.rows, size.cols, static_cast<int>(seed) % (pairs + 1), seed);
            const std::vector<Cell> tiles = board_test::Tiles(board);
            if (tiles.size() < 2) {
                continue;
            }
            SeededRandom pick(seed + 1000);
            for (int k = 0; k < 200; ++k) {
                const Cell a = tiles[static_cast<size_t>(pick.Next(static_cast<int>(tiles.size())))];
                const Cell b = tiles[static_cast<size_t>(pick.Next(static_cast<int>(tiles.size())))];
                BoardMatrix m = board;
                m(b.row, b.col) = m(a.row, a.col);
                const std::vector<Cell> path = CoreGame::GetWayBetweenTwoCell(m, a, b);
                const bool expected = !(a == b) && board_test::ReferenceJoinable(m, a, b);
                ASSERT_EQ(!path.empty(), expected) << a << " " << b << "\n" << board_test::Picture(m);
                ASSERT_EQ(CoreGame::CanConnect(m, a, b), expected);
                if (path.empty()) {
                    ++refused;
                    continue;
                }
                ++joined;
                ASSERT_EQ(board_test::PathProblem(m, a, b, path), "") << a << " " << b << "\n"
                                                                      << board_test::Picture(m);
                // Asked the other way round, the same path comes back listed from the new first cell.
                std::vector<Cell> back = CoreGame::GetWayBetweenTwoCell(m, b, a);
                std::reverse(back.begin(), back.end());
                ASSERT_EQ(back, path) << a << " " << b << "\n" << board_test::Picture(m);
            }
        }
    }
    // Both outcomes must have been exercised in numbers for the comparison to mean anything.
    EXPECT_GT(joined, 2000);
    EXPECT_GT(refused, 2000);
}

}  // namespace
