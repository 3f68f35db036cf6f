/*
 * Checks the seeded generator against a pinned draw sequence, then its range, its evenness over a
 * large sample and its refusal of a bound below one.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "board/random_source.hpp"

namespace {

TEST(SeededRandom, ReproducesAFixedSequence) {
    // Pinned values: a change here means seeded boards and CLI answers change everywhere.
    SeededRandom random(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(random.Next(1000));
    }
    EXPECT_EQ(draws, (std::vector<int>{406, 824, 450, 662, 381, 428, 536, 144}));
}

TEST(SeededRandom, StaysInRangeAndCoversItEvenly) {
    SeededRandom random(1);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        const int v = random.Next(3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[static_cast<size_t>(v)];
    }
    // Of 30000 draws, 10000 are expected per value with a standard deviation of about 82, so a
    // margin of 400 is nearly five deviations.
    for (const int count : counts) {
        EXPECT_NEAR(count, 10000, 400);
    }
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_THROW(random.Next(0), std::invalid_argument);
    EXPECT_THROW(random.Next(-5), std::invalid_argument);
}

}  // namespace
