// The game's draws (the host's generator) and the board rules' seeded source are one bounded
// draw: a seed gives the same boards whichever of the two deals them, on any standard library.

#include <gtest/gtest.h>

#include <vector>

#include "board/random_source.hpp"
#include "game/host_random.hpp"
#include "host/random.hpp"

namespace {

TEST(HostRandomTest, DrawsWhatTheSeededSourceDrawsForTheSameSeed) {
    // Bounds of every size: small ones, one that is not a power of two near 2^31 (where a
    // biased draw would differ most), and 1.
    const std::vector<int> bounds = {1, 2, 3, 7, 18, 100, 1'000'003, 2'147'483'647};
    for (std::uint64_t seed : {0ull, 11ull, 18446744073709551615ull}) {
        host::Random::Seed(seed);
        SeededRandom seeded(seed);
        HostRandom game;
        for (int i = 0; i < 400; ++i) {
            const int bound = bounds[static_cast<std::size_t>(i) % bounds.size()];
            ASSERT_EQ(game.Next(bound), seeded.Next(bound)) << "seed " << seed << ", draw " << i;
        }
    }
    // A range that does not start at 0 is the same draw, shifted.
    host::Random::Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(host::Random::Range(-5, 5));
    host::Random::Seed(42);
    SeededRandom again(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(draws[static_cast<std::size_t>(i)], again.Next(10) - 5);
    host::Random::Reseed();
}

}  // namespace
