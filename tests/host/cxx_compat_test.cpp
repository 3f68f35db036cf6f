/*
 * Checks number-to-text conversion and parsing through two routes, the regular host calls and the
 * printf and strtod fallbacks. Values are turned into text and read back with the standard
 * library, and one table of inputs is parsed by both routes against the same expectation. The
 * tests share no state.
 */
#include "host/cxx_compat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The C-library versions stand in for <charconv>'s floating-point calls where the library lacks
// them (the web build): they must agree with the standard ones on what the game writes and reads.
TEST(CxxCompat, ShortestTextReadsBackAsTheSameValueInBothVersions) {
    for (const double v : {0.5, 1.0, 0.25, 0.1, 1.0 / 3.0, -2.75, 1e20, 1e-7, 123456.789, 0.0}) {
        const std::string fallback = host::detail::ShortestTextByPrintf(v, false);
        EXPECT_EQ(std::stod(fallback), v) << fallback;
        EXPECT_EQ(std::stod(host::ShortestText(v)), v);
        // Reading back correctly is not enough, since 17 digits for 0.1 would also pass, so the
        // length is held to two characters above the regular text.
        EXPECT_LE(fallback.size(), host::ShortestText(v).size() + 2) << fallback << " vs " << host::ShortestText(v);
    }
    for (const float v : {0.5f, 0.1f, 1.0f / 3.0f, 0.8f, 100.0f}) {
        const std::string fallback = host::detail::ShortestTextByPrintf(v, true);
        EXPECT_EQ(std::stof(fallback), v) << fallback;
    }
    EXPECT_EQ(host::detail::ShortestTextByPrintf(0.5, false), "0.5");
    EXPECT_EQ(host::detail::ShortestTextByPrintf(1.0, false), "1");
    // 0.1f widened to double is about 0.10000000149, so only rounding at float precision gives
    // 0.1.
    EXPECT_EQ(host::detail::ShortestTextByPrintf(0.1f, true), "0.1");
    EXPECT_EQ(host::detail::ShortestTextByPrintf(std::numeric_limits<double>::infinity(), false), "inf");
}

TEST(CxxCompat, ParseFloatingTakesWholeDecimalNumbersOnlyInBothVersions) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // strtod by itself accepts a leading plus, leading spaces and 0x10, so the fallback has to
    // refuse them itself.
    const Case cases[] = {
        {"1.5", true, 1.5}, {"-0.25", true, -0.25}, {"3", true, 3.0},    {"1e3", true, 1000.0}, {".5", true, 0.5},
        {"", false, 0},     {"+1", false, 0},       {" 1", false, 0},    {"1 ", false, 0},      {"0x10", false, 0},
        {"1.5h", false, 0}, {"abc", false, 0},      {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        for (const bool fallback : {false, true}) {
            // 42 marks an untouched output: a failed parse must leave it alone.
            double out = 42.0;
            const bool ok =
                fallback ? host::detail::ParseFloatingByStrtod(c.text, out) : host::ParseFloating(c.text, out);
            EXPECT_EQ(ok, c.ok) << '"' << c.text << "\" fallback " << fallback;
            EXPECT_EQ(out, c.ok ? c.value : 42.0) << '"' << c.text << "\" fallback " << fallback;
        }
    }
}

}  // namespace
