// What the statistics page writes for its figures: times, pairs a minute and each mode's best time.
#include "menu/statistics_page.hpp"

#include <gtest/gtest.h>

namespace {

// Times count whole seconds, and hours are never folded into days: 90061 is 25 × 3600 + 61, hence
// 25:01:01. A missing or negative value gives a dash, while 0 is a real time.
TEST(StatisticsPageTexts, TimesPairsAMinuteAndBestTimeLines) {
    const std::pair<std::optional<int>, const char*> times[] = {
        {std::nullopt, "\u2014"}, {-4, "\u2014"},    {0, "0:00"},         {61, "1:01"}, {599, "9:59"},
        {3599, "59:59"},          {3600, "1:00:00"}, {90061, "25:01:01"},
    };
    for (auto [seconds, text] : times) EXPECT_EQ(StatisticsPage::TimeText(seconds), text);

    // 12.25 is exact in binary, so the tie goes to the even digit, 12.2; 122.95 carries into the
    // whole part.
    const std::pair<std::optional<double>, const char*> rates[] = {
        {std::nullopt, "\u2014"}, {0.0, "0.0"}, {12.25, "12.2"}, {122.95, "123.0"}, {-1.0, "\u2014"}};
    for (auto [rate, text] : rates) EXPECT_EQ(StatisticsPage::PerMinuteText(rate), text);

    EXPECT_EQ(StatisticsPage::BestTimeLine(GameMode::Challenge, 125), "Fastest round 2:05");
    EXPECT_EQ(StatisticsPage::BestTimeLine(GameMode::Survival, std::nullopt), "Longest game \u2014");
    // Modes without a clock ignore the value passed, 30 or none.
    EXPECT_EQ(StatisticsPage::BestTimeLine(GameMode::Leisure, 30), "No clock");
    EXPECT_EQ(StatisticsPage::BestTimeLine(GameMode::Time, std::nullopt), "No clock");
}

}  // namespace
