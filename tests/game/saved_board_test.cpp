/*
 * Checks that a board stored as a flat list of numbers is either rebuilt exactly, with its pair
 * count, or refused with a reason. Generated boards are flattened and passed to RestoreSavedBoard
 * with the expected rows and columns, and the result is compared with the original. The refusal
 * cases start from such a board and damage it, so that a particular check has to catch each one.
 */
#include "game/saved_board.hpp"

#include <gtest/gtest.h>

#include "board/core_game.hpp"
#include "board/random_source.hpp"

namespace {

// The values lie row by row, so cell (r, c) of a 12-column board is at index r * 12 + c, the form
// the tests below write out.
std::vector<std::int32_t> Flatten(const BoardMatrix& m) { return m.values(); }

TEST(SavedBoardTest, GeneratedBoardsOfBothSizesComeBackUnchanged) {
    SeededRandom random(7);
    for (auto [rows, cols] : {std::pair{7, 12}, std::pair{12, 10}}) {
        const BoardMatrix board = CoreGame::CreateMatrix(rows, cols, random);
        std::string why;
        auto restored = RestoreSavedBoard(Flatten(board), rows, cols, &why);
        ASSERT_TRUE(restored.has_value()) << why;
        EXPECT_EQ(restored->matrix, board);
        // Only cells inside the border hold tiles: 5 x 10 / 2 = 25 pairs for 7 x 12, and 10 x 8 /
        // 2 = 40 for 12 x 10.
        EXPECT_EQ(restored->pairNum, (rows - 2) * (cols - 2) / 2);
    }
}

TEST(SavedBoardTest, PairCountComesFromTheTiles) {
    std::vector<std::int32_t> v(7 * 12, 0);
    v[1 * 12 + 1] = 4;
    v[3 * 12 + 7] = 4;
    v[5 * 12 + 10] = 30;
    v[2 * 12 + 2] = 30;
    auto restored = RestoreSavedBoard(v, 7, 12, nullptr);
    ASSERT_TRUE(restored.has_value());
    // Two 4s and two 30s make two pairs, however far apart they lie; 30 is also the largest face
    // accepted.
    EXPECT_EQ(restored->pairNum, 2);

    // A cleared board (saved at the level-complete panel) is a board, not damage: no pairs.
    auto cleared = RestoreSavedBoard(std::vector<std::int32_t>(7 * 12, 0), 7, 12, nullptr);
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(cleared->pairNum, 0);
    EXPECT_EQ(cleared->matrix, BoardMatrix(7, 12));
}

TEST(SavedBoardTest, BoardsThatCannotBePlayedAreRefusedWithAReason) {
    SeededRandom random(11);
    const std::vector<std::int32_t> normal = Flatten(CoreGame::CreateMatrix(7, 12, random));
    const std::vector<std::int32_t> hard = Flatten(CoreGame::CreateMatrix(12, 10, random));
    auto with = [&](std::size_t index, std::int32_t value) {
        auto copy = normal;
        copy[index] = value;
        return copy;
    };
    // An inner cell whose face is replaced by a face that is not on the board leaves two odd counts.
    auto oddFace = normal;
    // The remainder keeps the new face within 1 to 30 and different from the old one (4 becomes 5,
    // 30 becomes 1), so the range check passes and only the odd counts can refuse the board.
    oddFace[1 * 12 + 1] = oddFace[1 * 12 + 1] % 30 + 1;
    struct Case {
        const char* name;
        std::vector<std::int32_t> values;
        const char* reasonPart;
    };
    // A 7 x 12 board needs 84 values, so 0, 50, 85 and the other board's 120 are refused by
    // length. Emptying a single inner cell passes the range check but leaves its face with an odd
    // count.
    const std::vector<Case> cases = {
        {"empty array", {}, "has 0 values"},
        {"short array", std::vector<std::int32_t>(normal.begin(), normal.begin() + 50), "has 50 values"},
        {"board of the other size", hard, "has 120 values"},
        {"one value too many",
         [&] {
             auto c = normal;
             c.push_back(0);
             return c;
         }(),
         "has 85 values"},
        {"non-zero border (top ring)", with(0 * 12 + 5, 3), "border cell (0,5)"},
        {"non-zero border (right column)", with(3 * 12 + 11, 3), "border cell (3,11)"},
        {"negative value", with(2 * 12 + 2, -4), "holds -4"},
        {"value above the largest face", with(2 * 12 + 2, 31), "holds 31"},
        {"huge value", with(2 * 12 + 2, 2147483647), "not a face"},
        {"face an odd number of times", with(2 * 12 + 2, 0), "times"},
        {"face swapped for another", oddFace, "times"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(RestoreSavedBoard(c.values, 7, 12, &why).has_value()) << c.name;
        EXPECT_NE(why.find(c.reasonPart), std::string::npos) << c.name << ": " << why;
    }
}

}  // namespace
