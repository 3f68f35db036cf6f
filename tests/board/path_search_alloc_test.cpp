// Heap use of the connection search. Built as its own test program because it replaces the
// global allocation functions to count calls (allocation_counter.hpp).

#include <gtest/gtest.h>

#include <vector>

#include "board/core_game.hpp"
#include "allocation_counter.hpp"
#include "board_test_support.hpp"

namespace {

TEST(PathSearchAllocation, OnlyTheResultListIsAllocated) {
    long found = 0;
    long refused = 0;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        const BoardMatrix m =
            board_test::MidGameBoard(seed % 2 ? 7 : 12, seed % 2 ? 12 : 10, static_cast<int>(seed), seed);
        const std::vector<Cell> tiles = board_test::Tiles(m);
        for (const Cell& a : tiles) {
            for (const Cell& b : tiles) {
                const long before = allocation_counter::g_allocations.load();
                const std::vector<Cell> path = CoreGame::GetWayBetweenTwoCell(m, a, b);
                const long used = allocation_counter::g_allocations.load() - before;
                ASSERT_EQ(used, path.empty() ? 0 : 1) << a << " " << b;
                (path.empty() ? refused : found) += 1;
            }
        }
        // The pair scan builds no path lists at all: one map node when it finds a pair.
        const long before = allocation_counter::g_allocations.load();
        const auto pair = CoreGame::GetAvailablePair(m);
        EXPECT_EQ(allocation_counter::g_allocations.load() - before, pair.empty() ? 0 : 1);
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
