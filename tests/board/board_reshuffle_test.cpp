/*
 * Exercises BoardReshuffle::Reshuffle on small hand-drawn boards, on generated ones and on boards
 * that can never pair. A scripted random source makes single passes traceable draw by draw, while
 * seeded sources cover many boards by their invariants. The optional callback receives each pair
 * of cells to exchange and has to swap them in the matrix itself; without one, the reshuffle swaps
 * directly. Results are checked against CoreGame::GetAvailablePair, which names the pair that the
 * finished board offers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/base_util.hpp"
#include "board/board_reshuffle.hpp"
#include "board/core_game.hpp"
#include "board_test_support.hpp"

using board_test::Board;

namespace {

// Returns the scripted values, then 0 (exchange) for every further draw.
class Script : public IRandom {
public:
    explicit Script(std::vector<int> values = {}) : values_(std::move(values)) {}
    // The requested bound is ignored, so a scripted value is handed back as it is. Draws past the
    // end of the script are still counted, which lets the tests check how many were made.
    int Next(int) override {
        const size_t i = static_cast<size_t>(draws++);
        return i < values_.size() ? values_[i] : 0;
    }
    int draws = 0;

private:
    std::vector<int> values_;
};

// Ignores positions and keeps repeats, so two boards compare equal here exactly when they hold the
// same faces the same number of times.
std::vector<int32_t> SortedTiles(const BoardMatrix& m) {
    std::vector<int32_t> v;
    for (const Cell& c : board_test::Tiles(m)) {
        v.push_back(m(c.row, c.col));
    }
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Reshuffle, PassPairsEachTileWithTheFirstLaterRowOrLargerColumnTile) {
    // (1,1) with (1,2); (1,2) with (2,1), the first tile of a later row; (2,1) with (1,2),
    // an earlier row at a larger column; (2,2) has no such tile and draws nothing.
    BoardMatrix m = Board({"AB", "CA"});
    ASSERT_TRUE(CoreGame::GetAvailablePair(m).empty());
    Script random;
    std::vector<std::pair<Cell, Cell>> exchanges;
    const auto pair = BoardReshuffle::Reshuffle(m, random, [&](Cell a, Cell b) {
        exchanges.emplace_back(a, b);
        std::swap(m(a.row, a.col), m(b.row, b.col));
    });
    // The board goes from BA/CA to BC/AA and back to BA/CA. After the second exchange the two A's
    // already lie side by side, yet the third still happens: a pass runs to its end before a pair
    // is looked for.
    const std::vector<std::pair<Cell, Cell>> expected = {{{1, 1}, {1, 2}}, {{1, 2}, {2, 1}}, {{2, 1}, {1, 2}}};
    EXPECT_EQ(exchanges, expected);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(board_test::Picture(m), "BA\nCA\n");
    EXPECT_EQ(pair, (std::map<int32_t, int32_t>{{2, 6}}));  // (1,2) over (2,2), 4 columns
}

TEST(Reshuffle, RepeatsPassesUntilAPairExists) {
    BoardMatrix m = Board({"AB", "CA"});
    Script random({1, 1, 1});  // the first pass keeps everything, the board stays stuck
    int exchanges = 0;
    BoardReshuffle::Reshuffle(m, random, [&](Cell a, Cell b) {
        ++exchanges;
        std::swap(m(a.row, a.col), m(b.row, b.col));
    });
    // Three draws of 1 keep every tile in the first pass, then three default draws of 0 exchange
    // in the second: six draws but only three exchanges.
    EXPECT_EQ(random.draws, 6);
    EXPECT_EQ(exchanges, 3);
    EXPECT_EQ(board_test::Picture(m), "BA\nCA\n");
}

TEST(Reshuffle, KeepsOccupancyAndFacesAndReturnsAConfirmedPair) {
    for (uint64_t seed = 0; seed < 60; ++seed) {
        // Nearly full boards are often stuck, sparse ones rarely: cover both.
        const bool hard = seed % 2 == 0;
        // The seed's parity picks the size and its remainder by 5 the number of emptied pairs, 0
        // to 4, so the 60 seeds meet each of the ten combinations six times.
        BoardMatrix m = board_test::MidGameBoard(hard ? 12 : 7, hard ? 10 : 12, static_cast<int>(seed % 5), seed);
        const BoardMatrix before = m;
        SeededRandom random(seed);
        const auto pair = BoardReshuffle::Reshuffle(m, random, [&](Cell a, Cell b) {
            // A failed ASSERT inside the lambda leaves only the lambda, so the swap is skipped but
            // the reshuffle and the test go on.
            ASSERT_NE(m(a.row, a.col), 0);
            ASSERT_NE(m(b.row, b.col), 0);
            std::swap(m(a.row, a.col), m(b.row, b.col));
        });
        EXPECT_EQ(SortedTiles(m), SortedTiles(before));
        EXPECT_EQ(board_test::Tiles(m), board_test::Tiles(before));
        // Has to stop the test on failure, because begin() of an empty map is dereferenced below.
        ASSERT_EQ(pair.size(), 1u);
        ASSERT_EQ(pair, CoreGame::GetAvailablePair(m));
        const Cell a = BaseUtil::GetCellById(pair.begin()->first, m.rows(), m.cols());
        const Cell b = BaseUtil::GetCellById(pair.begin()->second, m.rows(), m.cols());
        EXPECT_FALSE(CoreGame::GetWayBetweenTwoCell(m, a, b).empty());
    }
}

TEST(Reshuffle, WithoutCallbackExchangesInTheMatrixExactlyAsTheCallbackWould) {
    BoardMatrix viaCallback = board_test::MidGameBoard(12, 10, 0, 99);
    BoardMatrix direct = viaCallback;
    // Equal seeds give both runs the same draws, so any difference in the boards or pairs must
    // come from the way the exchange is applied.
    SeededRandom r1(5);
    SeededRandom r2(5);
    const auto p1 = BoardReshuffle::Reshuffle(
        viaCallback, r1, [&](Cell a, Cell b) { std::swap(viaCallback(a.row, a.col), viaCallback(b.row, b.col)); });
    const auto p2 = BoardReshuffle::Reshuffle(direct, r2, nullptr);
    EXPECT_EQ(viaCallback, direct);
    EXPECT_EQ(p1, p2);
}

TEST(Reshuffle, EndsOnSparseBoardsWithASingleRepeatedFace) {
    // The hardest boards that are accepted: every face single except one, tiles scattered.
    for (uint64_t seed = 0; seed < 300; ++seed) {
        SeededRandom random(seed);
        const int rows = 3 + random.Next(5);
        const int cols = 3 + random.Next(5);
        BoardMatrix m(rows, cols);
        int face = 1;
        for (int r = 1; r < rows - 1; ++r) {
            for (int c = 1; c < cols - 1; ++c) {
                if (random.Next(3) != 0) {
                    m(r, c) = face++;
                }
            }
        }
        const std::vector<Cell> tiles = board_test::Tiles(m);
        if (tiles.size() < 2) {
            continue;
        }
        // Drawing from size - 1 values and adding 1 gives an index from 1 to size - 1, so the twin
        // is never tiles[0]. With two tiles the draw can only be 0 and picks index 1. Copying the
        // first tile's face over it leaves exactly one face that occurs twice.
        const Cell twin = tiles[static_cast<size_t>(random.Next(static_cast<int>(tiles.size()) - 1)) + 1];
        m(twin.row, twin.col) = m(tiles[0].row, tiles[0].col);
        const auto pair = BoardReshuffle::Reshuffle(m, random, nullptr);
        ASSERT_EQ(pair, CoreGame::GetAvailablePair(m)) << board_test::Picture(m);
        ASSERT_FALSE(pair.empty());
    }
}

TEST(Reshuffle, RefusesBoardsThatCanNeverPairAndLeavesThemUntouched) {
    for (const std::vector<std::string>& rows :
         {std::vector<std::string>{"...", "..."}, {".A.", "..."}, {"ABC", "DEF"}, {"A..", "..B"}}) {
        BoardMatrix m = Board(rows);
        const BoardMatrix before = m;
        SeededRandom random(1);
        int calls = 0;
        // The callback only counts and never swaps, so an attempted exchange would not show in the
        // matrix; the zero count is what proves that the refusal comes before any exchange. The
        // four boards are an empty one, a lone tile, and two without a repeated face.
        EXPECT_THROW(BoardReshuffle::Reshuffle(m, random, [&](Cell, Cell) { ++calls; }), std::invalid_argument);
        EXPECT_EQ(m, before);
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
