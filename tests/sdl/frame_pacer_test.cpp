// Frame pacing against a fake clock: frames held to the target rate, long stalls clamped.

#include <vector>

#include <gtest/gtest.h>

#include "host/sdl/frame_pacer.hpp"

namespace {

struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
};

host::sdl::FramePacer Pacer(FakeTime& t) {
    return host::sdl::FramePacer([&t] { return t.now; },
                                 [&t](double s) {
                                     t.sleeps.push_back(s);
                                     t.now += s;
                                 });
}

TEST(FramePacer, HoldsFramesToTheTargetAndClampsStalls) {
    FakeTime t;
    auto pacer = Pacer(t);
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-9);  // the first frame
    t.now += 0.005;                                      // a quick frame: wait for the slot
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-9);
    ASSERT_EQ(t.sleeps.size(), 1u);
    EXPECT_NEAR(t.sleeps[0], 1.0 / 60.0 - 0.005, 1e-9);
    t.now += 0.030;  // a slow frame: no wait, its real length
    EXPECT_NEAR(pacer.NextFrame(60), 0.030, 1e-9);
    EXPECT_EQ(t.sleeps.size(), 1u);
    t.now += 3.0;  // a stall: clamped
    EXPECT_DOUBLE_EQ(pacer.NextFrame(60), host::sdl::FramePacer::kMaxFrameSeconds);
    // After the stall frames are paced again, not run back to back to catch up.
    t.now += 0.001;
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-9);
}

TEST(FramePacer, OversleepIsMadeUpAndTheRateFollowsTheTarget) {
    FakeTime t;
    host::sdl::FramePacer pacer([&t] { return t.now; },
                                [&t](double s) { t.now += s + 0.002; });  // every sleep 2 ms late
    pacer.NextFrame(60);
    const double start = t.now;
    for (int i = 0; i < 60; ++i) pacer.NextFrame(60);
    EXPECT_NEAR(t.now - start, 1.0, 0.0025);  // sixty frames still take one second

    FakeTime u;
    auto thirty = Pacer(u);
    thirty.NextFrame(30);
    EXPECT_NEAR(thirty.NextFrame(30), 1.0 / 30.0, 1e-9);
    FakeTime v;
    auto unset = Pacer(v);  // -1: the game asked for nothing
    unset.NextFrame(-1);
    EXPECT_NEAR(unset.NextFrame(-1), 1.0 / host::sdl::FramePacer::kDefaultFrameRate, 1e-9);
}

}  // namespace
