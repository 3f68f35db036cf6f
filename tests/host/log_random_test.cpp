/*
 * Checks which log lines reach a sink and what the random helpers return. The log tests write
 * through the static Log calls and read the lines back from a LogCapture. The random tests fix a
 * seed and compare sequences, then draw many values to check the bounds. The log switch, its
 * threshold and the seed are shared static state, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "host/log.hpp"
#include "host/random.hpp"

namespace {

TEST(Log, LevelsReachTheSinkAndDisablingSilences) {
    host::LogCapture log;
    host::Log::Info("one");
    host::Log::Warning("two");
    host::Log::Error("three");
    host::Log::SetEnabled(false);
    host::Log::Error("hidden");
    // The switch is static and would stay off for later tests. It goes back on before the ASSERT,
    // which leaves the test at once when it fails.
    host::Log::SetEnabled(true);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, host::LogLevel::Info);
    EXPECT_EQ(log.lines()[2].message, "three");
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "tw"));
    EXPECT_FALSE(log.Contains(host::LogLevel::Error, "hidden"));
}

TEST(Log, TheThresholdDropsLowerLevelsAndIsWarningByDefault) {
    // The default has to be read before the capture exists, because the capture lets every level
    // through.
    EXPECT_EQ(host::Log::threshold(), host::LogLevel::Warning);
    EXPECT_FALSE(host::Log::Writes(host::LogLevel::Info));
    host::LogCapture log;  // writes every level while it lives
    host::Log::Debug("routine");
    host::Log::SetThreshold(host::LogLevel::Error);
    host::Log::Warning("dropped");
    host::Log::Error("kept");
    EXPECT_FALSE(host::Log::Writes(host::LogLevel::Warning));
    // Debug passes under the capture, Warning is dropped once the threshold is Error, and Error
    // itself still passes: two lines.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, host::LogLevel::Debug);
    EXPECT_EQ(log.lines()[1].message, "kept");
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    host::Random::Seed(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(host::Random::Range(0, 10));
    host::Random::Seed(1234);
    std::vector<int> second;
    for (int i = 0; i < 50; ++i) second.push_back(host::Random::Range(0, 10));
    EXPECT_EQ(first, second);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for integers: the draws are -2, -1, 0, 1 and 2, hence the
        // five distinct values expected below.
        const int v = host::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = host::Random::Range(1.5f, -0.5f);  // bounds in either order
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(host::Random::Range(4, 4), 4);  // empty range
    // With reversed integer bounds the first argument comes back, whereas the float version
    // accepts them in either order.
    EXPECT_EQ(host::Random::Range(5, 2), 5);
    host::Random::Reseed();
}

// The unit draw is arithmetic on the engine's output, which the language fixes for a seed: the
// first and the 10 000th output of the default-seeded engine give these values everywhere.
TEST(Random, UnitDrawIsTheSameForASeedWithAnyLibrary) {
    std::mt19937_64 engine;  // the default seed, 5489
    EXPECT_EQ(host::Random::Unit(engine), 0.7868209548678019);
    // Draw 1 was made above and this loop discards draws 2 to 9999, so the next one is the 10
    // 000th. It counts on Unit taking one engine output a call.
    for (int i = 2; i < 10000; ++i) host::Random::Unit(engine);
    EXPECT_EQ(host::Random::Unit(engine), 0.5411006783847329);
    for (int i = 0; i < 1000; ++i) {
        const double u = host::Random::Unit(engine);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

}  // namespace
