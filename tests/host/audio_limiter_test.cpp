// The output limiter: untouched below its threshold, never at full scale above it, smooth
// gain that comes back after a loud moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "host/audio_limiter.hpp"

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// `seconds` of stereo, both channels from `f(t)` (the right one at `right` times the left).
std::vector<float> Stereo(double seconds, const std::function<double(double)>& f, double right = 1.0) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate) * 2);
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        const double v = f(static_cast<double>(i) / kRate);
        s[2 * i] = static_cast<float>(v);
        s[2 * i + 1] = static_cast<float>(v * right);
    }
    return s;
}

float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Processes in the mixer's block size, as the output stage does.
void Limit(host::PeakLimiter& limiter, std::vector<float>& s) {
    for (std::size_t frame = 0; frame < s.size() / 2; frame += 1024)
        limiter.Process(s.data() + 2 * frame, std::min<std::size_t>(1024, s.size() / 2 - frame));
}

TEST(PeakLimiterTest, QuietMixesPassBitForBit) {
    // Music and an effect at their usual levels stay below the threshold.
    const auto in = Stereo(
        1.0,
        [](double t) {
            return 0.28 * std::sin(kTwoPi * 220 * t) + 0.5 * std::sin(kTwoPi * 1046 * t) * std::exp(-t * 4);
        },
        -0.7);
    ASSERT_LT(Peak(in), 0.8f);
    auto out = in;
    host::PeakLimiter limiter(kRate, 2);
    Limit(limiter, out);
    EXPECT_EQ(out, in);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(PeakLimiterTest, NoSampleReachesFullScaleWhateverComesIn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::function<double(double)> f;
    } cases[] = {
        // Two copies of a loud chime over the music: the mix the start of a game once made.
        {"doubled chime over music",
         [](double t) {
             return 0.28 * std::sin(kTwoPi * 110 * t) + 1.6 * std::sin(kTwoPi * 523 * t) * std::exp(-t * 3);
         }},
        {"a step to four times full scale", [](double t) { return t < 0.3 ? 0.1 : 4.0; }},
        {"a single-sample spike", [](double t) { return std::fabs(t - 0.5) < 0.5 / kRate ? 50.0 : 0.0; }},
        {"a low bass far over", [](double t) { return 2.5 * std::sin(kTwoPi * 40 * t); }},
        {"not a number now and then",
         [nan](double t) { return std::fmod(t, 0.1) < 0.001 ? nan : 1.5 * std::sin(kTwoPi * 300 * t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Stereo(1.0, c.f, 0.6);
        host::PeakLimiter limiter(kRate, 2);
        Limit(limiter, s);
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
        EXPECT_LT(Peak(s), 0.99f);
        EXPECT_GT(Peak(s), 0.7f) << "turned down far more than needed";
    }
}

TEST(PeakLimiterTest, TheKneeIsSmoothAndTheGainComesBackAfterTheLoudPart) {
    host::PeakLimiter limiter(kRate, 2);
    // The knee: the identity up to the threshold, then rising ever more slowly towards the
    // ceiling, without a corner.
    EXPECT_EQ(limiter.Knee(0.5f), 0.5f);
    EXPECT_NEAR((limiter.Knee(0.801f) - limiter.Knee(0.8f)) / 0.001f, 1.0f, 0.01f);
    EXPECT_LT(limiter.Knee(1.2f), 0.98f);
    EXPECT_LT(limiter.Knee(1.2f) - limiter.Knee(1.1f), limiter.Knee(0.9f) - limiter.Knee(0.8f));
    EXPECT_LT(limiter.Knee(1e6f), 0.9801f);

    // A loud tone for half a second, then a quiet one.
    auto s = Stereo(1.5, [](double t) { return (t < 0.5 ? 1.5 : 0.3) * std::sin(kTwoPi * 440 * t); });
    std::vector<float> gains;
    for (std::size_t frame = 0; frame < s.size() / 2; frame += 441) {  // 10 ms blocks
        limiter.Process(s.data() + 2 * frame, std::min<std::size_t>(441, s.size() / 2 - frame));
        gains.push_back(limiter.gain());
    }
    // While the tone holds, the gain holds: it does not follow the waveform.
    const auto loud = std::minmax_element(gains.begin() + 5, gains.begin() + 49);
    EXPECT_LT(*loud.second - *loud.first, 0.01f);
    EXPECT_LT(*loud.first, 0.7f);
    // After it, the gain rises without jumps and is back to 1 within half a second.
    for (std::size_t i = 51; i < gains.size(); ++i) {
        EXPECT_GE(gains[i], gains[i - 1]);
        EXPECT_LT(gains[i] - gains[i - 1], 0.1f);
    }
    EXPECT_EQ(gains.back(), 1.0f);
    const std::size_t last = s.size() - 2 * 441;
    EXPECT_NEAR(Peak(s, last), 0.3f, 0.01f);
}

}  // namespace
