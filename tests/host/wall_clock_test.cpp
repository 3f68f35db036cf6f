// The shifted wall clock at the edges of what its 64-bit nanosecond count can hold (some 292 years
// either side of 1970): an offset that takes it past them holds it inside instead of wrapping.

#include "host/wall_clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>

namespace {

using host::WallClock;
using namespace std::chrono;

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::SetOffsetHours(0); }
};

TEST_F(WallClockTest, AnOffsetPastTheClocksLimitsHoldsItInsideThemAndLaterMomentsStillFit) {
    constexpr double kYear = 24 * 365.25;
    for (double years : {300.0, 1e6, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(years);
        for (int sign : {1, -1}) {
            WallClock::SetOffsetHours(sign * years * kYear);
            const auto system = WallClock::clock::now();
            const auto shifted = WallClock::Now();
            if (sign > 0) {
                EXPECT_GT(shifted, system + hours(24 * 365 * 200));
                // A reminder six weeks after the reading is still a moment of this clock, later still.
                EXPECT_GT(shifted + hours(1008), shifted);
            } else {
                EXPECT_LT(shifted, system - hours(24 * 365 * 200));
                EXPECT_LT(shifted - hours(1008), shifted);
            }
        }
    }
    WallClock::SetOffsetHours(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(WallClock::OffsetHours(), 0.0);
    WallClock::SetOffsetHours(-87600);
    EXPECT_NEAR(WallClock::OffsetHours(), -87600, 1e-6);
    const auto tenYearsAgo = WallClock::clock::now() - hours(87600);
    EXPECT_LT(std::llabs(duration_cast<seconds>(WallClock::Now() - tenYearsAgo).count()), 5);
}

}  // namespace
