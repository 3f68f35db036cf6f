/*
 * Plays the removal of a tile pair under the gravity rules and compares the board after the move
 * with what the rule should leave. Hand-written cases go from strings to a matrix, through a rule
 * object made by the factory, to DoPair, which changes the matrix in place, and back to a text
 * picture. Seeded random boards are checked against a copy taken just before the move instead of a
 * fixed picture. The remaining tests pin the class made for each enum value and the refusal of bad
 * cells, which must leave the board untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/game_strategy.hpp"
#include "board_test_support.hpp"

using board_test::Board;

namespace {

// Cells are {row, column} in matrix coordinates, where row 0 and column 0 belong to the empty
// ring, so {1, 3} is the third character of the first string. The expected picture ends every
// inner row with a newline and shows an empty cell as a dot.
struct GravityCase {
    const char* name;
    GameStrategy rule;
    std::vector<std::string> board;  // inner rows, row 1 first; both removed cells hold tiles
    Cell cell1;
    Cell cell2;
    const char* expected;  // picture after the move
    // GoogleTest finds this by argument-dependent lookup and prints the case name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const GravityCase& tc, std::ostream* os) { *os << tc.name; }
};

class GravityExamples : public ::testing::TestWithParam<GravityCase> {};

TEST_P(GravityExamples, MovesTheRunIntoEachHole) {
    const GravityCase& tc = GetParam();
    BoardMatrix m = Board(tc.board);
    // The factory answers an unknown value with null, so the check below must stop the test before
    // the call through the pointer.
    const auto rule = StrategyFactory::CreateInstance(tc.rule);
    ASSERT_NE(rule, nullptr);
    rule->DoPair(m, tc.cell1, tc.cell2);
    EXPECT_EQ(board_test::Picture(m), tc.expected);
}

// One row of a Normal board (10 inner columns, halves 1-5 and 6-10) and one column of a Normal
// board (5 inner rows, halves 1-2 and 3-5); rows are listed from row 1 (the bottom) up.
const std::vector<std::string> kRow = {"ABCDEFGHIJ"};
const std::vector<std::string> kColumn = {"A", "B", "C", "D", "E"};

// In BottomSameColumn the holes are B in row 2 and D in row 4. Closing row 4 first gives A B C E,
// then row 2 gives A C E. Closing row 2 first would bring E down into row 4, where the second step
// would wipe it out. The case names become test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Board, GravityExamples,
    ::testing::Values(
        GravityCase{"NormalOnlyEmptiesTheTwoCells", GameStrategy::Normal, kRow, {1, 3}, {1, 7}, "AB.DEF.HIJ\n"},
        // Two holes in one column: the upper one is closed first, in either selection order.
        GravityCase{"BottomSameColumn", GameStrategy::Bottom, kColumn, {2, 1}, {4, 1}, "A\nC\nE\n.\n.\n"},
        GravityCase{"BottomSameColumnOtherOrder", GameStrategy::Bottom, kColumn, {4, 1}, {2, 1}, "A\nC\nE\n.\n.\n"},
        GravityCase{"TopSameColumn", GameStrategy::Top, kColumn, {4, 1}, {2, 1}, ".\n.\nA\nC\nE\n"},
        GravityCase{"LeftSameRow", GameStrategy::Left, kRow, {1, 3}, {1, 7}, "ABDEFHIJ..\n"},
        GravityCase{"LeftHoleAtTheLastColumnOnlyEmptiesIt",
                    GameStrategy::Left,
                    {"ABCDEFGHIJ", "KLMNOPQRST"},
                    {1, 10},
                    {2, 1},
                    "ABCDEFGHI.\nLMNOPQRST.\n"},
        GravityCase{"RightSameRow", GameStrategy::Right, kRow, {1, 7}, {1, 3}, "..ABDEFHIJ\n"},
        // Holes at 3 and 5 of the left half: the tile of column 4 ends in column 3.
        GravityCase{"LeftAndRightSameHalf", GameStrategy::LeftAndRight, kRow, {1, 3}, {1, 5}, "ABD..FGHIJ\n"},
        GravityCase{"LeftAndRightSameHalfOtherOrder", GameStrategy::LeftAndRight, kRow, {1, 5}, {1, 3}, "ABD..FGHIJ\n"},
        GravityCase{"LeftAndRightBothHalves", GameStrategy::LeftAndRight, kRow, {1, 2}, {1, 8}, "ACDE..FGIJ\n"},
        GravityCase{"TopAndBottomBothHalves", GameStrategy::TopAndBottom, kColumn, {1, 1}, {4, 1}, "B\n.\n.\nC\nE\n"},
        // Same half: the hole nearer the centre first, or the tile of row 3 would be lost.
        GravityCase{"TopAndBottomSameHalf", GameStrategy::TopAndBottom, kColumn, {5, 1}, {4, 1}, "A\nB\n.\n.\nC\n"},
        GravityCase{"XCenterBothHalves", GameStrategy::XCenter, kRow, {1, 2}, {1, 8}, ".ACDEFGIJ.\n"},
        // Same half: the hole nearer the edge first, or the tile of column 1 would be lost.
        GravityCase{"XCenterSameHalf", GameStrategy::XCenter, kRow, {1, 4}, {1, 2}, "..ACEFGHIJ\n"},
        GravityCase{"YCenterBothHalves", GameStrategy::YCenter, kColumn, {1, 1}, {4, 1}, ".\nB\nC\nE\n.\n"},
        GravityCase{"YCenterSameHalf", GameStrategy::YCenter, kColumn, {3, 1}, {4, 1}, "A\nB\nE\n.\n.\n"}),
    [](const ::testing::TestParamInfo<GravityCase>& info) { return std::string(info.param.name); });

// True for the rules that shift tiles along a row. Normal also gives false although it shifts
// nothing, so the caller has to test for Normal before it reads false as "moves along a column".
bool IsHorizontal(GameStrategy s) {
    return s == GameStrategy::Left || s == GameStrategy::Right || s == GameStrategy::LeftAndRight ||
           s == GameStrategy::XCenter;
}

// For every rule on random boards of both sizes: the ring stays empty, exactly the two removed
// tiles are gone, every other face keeps its count, and only the lines the board view redraws
// change.
TEST(Gravity, EveryRuleKeepsTheBoardInvariants) {
    // Sizes count the ring: 7 x 12 has 5 x 10 inner cells and 12 x 10 has 10 x 8.
    struct Size {
        int rows, cols;
    };
    for (int value = 1; value <= 9; ++value) {
        const GameStrategy rule = static_cast<GameStrategy>(value);
        const auto strategy = StrategyFactory::CreateInstance(rule);
        ASSERT_NE(strategy, nullptr);
        for (const Size size : {Size{7, 12}, Size{12, 10}}) {
            for (uint64_t seed = 0; seed < 40; ++seed) {
                BoardMatrix m = board_test::MidGameBoard(size.rows, size.cols, static_cast<int>(seed % 20), seed);
                const std::vector<Cell> tiles = board_test::Tiles(m);
                SeededRandom pick(seed);
                const Cell a = tiles[static_cast<size_t>(pick.Next(static_cast<int>(tiles.size())))];
                Cell b = a;
                // Draws again until the cells differ, because DoPair refuses the same cell twice.
                // The loop ends only on a board with at least two tiles.
                while (b == a) {
                    b = tiles[static_cast<size_t>(pick.Next(static_cast<int>(tiles.size())))];
                }
                m(b.row, b.col) = m(a.row, a.col);  // a matched pair has one face
                // Copied after b took the face of a, so the counts below see two tiles of one face
                // leave. An earlier copy would also show b's old face as lost.
                const BoardMatrix before = m;
                strategy->DoPair(m, a, b);

                // Per face, the number of cells before the move minus the number after it. A face
                // that only moved ends at 0, the removed face at 2, and the empty value 0 at -2
                // because two more cells are empty.
                std::map<int32_t, int> counts;
                for (int r = 0; r < m.rows(); ++r) {
                    for (int c = 0; c < m.cols(); ++c) {
                        if (!m.IsInner(r, c)) {
                            ASSERT_EQ(m(r, c), 0) << "rule " << value;
                        }
                        ++counts[before(r, c)];
                        --counts[m(r, c)];
                        if (m(r, c) == before(r, c)) {
                            continue;
                        }
                        const Cell changed(r, c);
                        if (rule == GameStrategy::Normal) {
                            ASSERT_TRUE(changed == a || changed == b) << "rule " << value << " " << changed;
                        } else if (IsHorizontal(rule)) {
                            ASSERT_TRUE(r == a.row || r == b.row) << "rule " << value << " " << changed;
                        } else {
                            ASSERT_TRUE(c == a.col || c == b.col) << "rule " << value << " " << changed;
                        }
                    }
                }
                // Read from the copy, since after the move the cell of a may be empty or hold a
                // tile that slid into it.
                const int32_t face = before(a.row, a.col);
                for (const auto& [v, diff] : counts) {
                    const int expected = v == face ? 2 : v == 0 ? -2 : 0;
                    ASSERT_EQ(diff, expected) << "rule " << value << " face " << v << "\n"
                                              << board_test::Picture(before) << "->\n"
                                              << board_test::Picture(m);
                }
            }
        }
    }
}

TEST(StrategyFactory, CreatesTheRuleOfEachValueAndNothingElse) {
    // Listed in the order of the enum values starting at 1, so the class for a value sits at index
    // value - 1. A new rule needs its entry at the matching place and a higher loop bound.
    const std::vector<const std::type_info*> classes = {
        &typeid(NormalStrategy),       &typeid(BottomStrategy),  &typeid(TopStrategy),
        &typeid(LeftStrategy),         &typeid(RightStrategy),   &typeid(LeftAndRightStrategy),
        &typeid(TopAndBottomStrategy), &typeid(XCenterStrategy), &typeid(YCenterStrategy)};
    for (int value = 1; value <= 9; ++value) {
        const auto rule = StrategyFactory::CreateInstance(static_cast<GameStrategy>(value));
        ASSERT_NE(rule, nullptr) << value;
        // Applied to a reference to a polymorphic class, typeid gives the type of the object
        // itself, not the interface.
        const IGameStrategy& object = *rule;
        EXPECT_EQ(typeid(object), *classes[static_cast<size_t>(value - 1)]) << value;
    }
    for (const int value : {0, 10, -1}) {
        EXPECT_EQ(StrategyFactory::CreateInstance(static_cast<GameStrategy>(value)), nullptr) << value;
    }
}

TEST(Gravity, RefusesCellsOutsideTheInnerAreaOrTwiceTheSame) {
    for (int value = 1; value <= 9; ++value) {
        // The inner area is 2 x 2, so row 0 and column 3 used below are ring cells: they exist in
        // the matrix but must still be refused.
        BoardMatrix m = Board({"AB", "BA"});
        const BoardMatrix before = m;
        const auto rule = StrategyFactory::CreateInstance(static_cast<GameStrategy>(value));
        EXPECT_THROW(rule->DoPair(m, {0, 1}, {1, 1}), std::out_of_range) << value;
        EXPECT_THROW(rule->DoPair(m, {1, 1}, {2, 3}), std::out_of_range) << value;
        EXPECT_THROW(rule->DoPair(m, {1, 1}, {1, 1}), std::invalid_argument) << value;
        // All three refused calls used this one board. In the second call the first cell was
        // valid, so equality also proves that nothing was emptied before the other cell was
        // checked.
        EXPECT_EQ(m, before) << value;
    }
}

}  // namespace
