// The statistics' figures: the arithmetic of pairs a minute and best times, and the figures in the
// store (keys, damaged values, sums that cannot wrap, the reset).
#include "game/statistics.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"

namespace {

// No play time, or a negative one, gives no rate at all instead of a division by zero, while no
// pairs in a real minute is a true rate of 0.
TEST(StatisticsRules, PairsAMinuteNeedAWholeSecondOfPlay) {
    struct Case {
        int pairs, seconds;
        std::optional<double> perMinute;
    };
    // The last case guards the arithmetic: INT_MAX pairs times 60 does not fit in an int, so the
    // product has to be formed in a wider type to come out as 60.
    const Case cases[] = {
        {0, 0, std::nullopt}, {12, 0, std::nullopt}, {5, -3, std::nullopt}, {0, 60, 0.0},
        {30, 60, 30.0},       {10, 120, 5.0},        {1, 1, 60.0},          {INT_MAX, INT_MAX, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pairs) + " pairs in " + std::to_string(c.seconds) + " s");
        const auto got = Statistics::PairsPerMinute(c.pairs, c.seconds);
        ASSERT_EQ(got.has_value(), c.perMinute.has_value());
        // The ASSERT above has matched presence on both sides, so both optionals can be read here.
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.perMinute);
        }
    }
}

// The mode fixes which direction counts as better, and BetterTime then applies that kind to a
// stored best and a new time. Zero seconds changes nothing for either kind: it would otherwise win
// every contest for the fastest round.
TEST(StatisticsRules, ABestTimeIsTheFastestRoundOrTheLongestGame) {
    EXPECT_EQ(Statistics::BestTimeOf(GameMode::Challenge), BestTime::FastestRound);
    EXPECT_EQ(Statistics::BestTimeOf(GameMode::Survival), BestTime::LongestGame);
    EXPECT_EQ(Statistics::BestTimeOf(GameMode::Leisure), BestTime::None);
    EXPECT_EQ(Statistics::BestTimeOf(GameMode::Time), BestTime::None);

    using T = std::optional<std::int32_t>;
    struct Case {
        BestTime kind;
        T best;
        std::int32_t seconds;
        T expected;
    };
    const Case cases[] = {
        {BestTime::FastestRound, std::nullopt, 125, 125},  // the first round sets it
        {BestTime::FastestRound, 125, 90, 90},             // a faster one replaces it
        {BestTime::FastestRound, 90, 125, 90},             // a slower one does not
        {BestTime::LongestGame, 300, 420, 420},
        {BestTime::LongestGame, 420, 300, 420},
        {BestTime::LongestGame, std::nullopt, 0, std::nullopt},  // a game of no seconds gives none
        {BestTime::FastestRound, 90, 0, 90},
        {BestTime::None, std::nullopt, 60, std::nullopt},  // no clock, no best time
    };
    for (const Case& c : cases) EXPECT_EQ(Statistics::BetterTime(c.kind, c.best, c.seconds), c.expected);
}

// Each test gets its own empty in-memory store, so figures from one cannot reach the next. The
// destructor takes that store away again.
class StatisticsStore : public ::testing::Test {
protected:
    StatisticsStore() { host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>()); }
    ~StatisticsStore() override { host::Prefs::SetStore(nullptr); }
};

TEST_F(StatisticsStore, EachModeAndBoardKeepsItsFiguresUnderItsOwnKeys) {
    EXPECT_EQ(Statistics::Key(GameMode::Challenge, DifficultLevel::Normal, Statistics::Figure::won),
              "Stats.ChallengeNormal.won");
    EXPECT_EQ(Statistics::Key(GameMode::Time, DifficultLevel::Hard, Statistics::Figure::playSeconds),
              "Stats.TimeHard.playSeconds");
    // Counts add up, 7 + 3 = 10, but a best score only rises, so the later 12 leaves 40 in place.
    Statistics::Add(GameMode::Leisure, DifficultLevel::Hard, Statistics::Figure::pairs, 7);
    Statistics::Add(GameMode::Leisure, DifficultLevel::Hard, Statistics::Figure::pairs, 3);
    Statistics::RaiseBestScore(GameMode::Leisure, DifficultLevel::Hard, 40);
    Statistics::RaiseBestScore(GameMode::Leisure, DifficultLevel::Hard, 12);
    // The other fields keep their defaults, so the comparison also proves that nothing else was
    // written for this board.
    ModeFigures expected;
    expected.pairs = 10;
    expected.bestScore = 40;
    EXPECT_EQ(Statistics::Read(GameMode::Leisure, DifficultLevel::Hard), expected);
    EXPECT_EQ(Statistics::Read(GameMode::Leisure, DifficultLevel::Normal), ModeFigures{});
    // A mode without a clock never keeps a best time.
    Statistics::OfferTime(GameMode::Leisure, DifficultLevel::Hard, 30);
    EXPECT_FALSE(host::Prefs::HasKey("Stats.LeisureHard.bestTime"));
    // Survival keeps the longest game, so 20 seconds offered after 30 is dropped.
    Statistics::OfferTime(GameMode::Survival, DifficultLevel::Hard, 30);
    Statistics::OfferTime(GameMode::Survival, DifficultLevel::Hard, 20);
    EXPECT_EQ(Statistics::Read(GameMode::Survival, DifficultLevel::Hard).bestTime, 30);
}

// Negative counts and text under a number's key read as 0, and a negative best time reads as no
// time, so a damaged store still gives figures that can be shown.
TEST_F(StatisticsStore, DamagedValuesReadAsNothingAndSumsStopAtTheTop) {
    host::Prefs::SetInt("Stats.TimeNormal.started", -5);
    host::Prefs::SetString("Stats.TimeNormal.won", "many");
    host::Prefs::SetInt("Stats.ChallengeNormal.bestTime", -1);
    host::Prefs::SetInt("Stats.TimeNormal.bestScore", INT_MAX);
    const ModeFigures time = Statistics::Read(GameMode::Time, DifficultLevel::Normal);
    EXPECT_EQ(time.started, 0);
    EXPECT_EQ(time.won, 0);
    EXPECT_EQ(time.bestScore, 999'999'999);  // the score's own top
    EXPECT_EQ(Statistics::Read(GameMode::Challenge, DifficultLevel::Normal).bestTime, std::nullopt);

    // One below the top, adding 5 would overflow a signed int; the sum stops at INT_MAX, and a
    // second Add leaves it there.
    host::Prefs::SetInt("Stats.TimeNormal.pairs", INT_MAX - 1);
    Statistics::Add(GameMode::Time, DifficultLevel::Normal, Statistics::Figure::pairs, 5);
    EXPECT_EQ(Statistics::Read(GameMode::Time, DifficultLevel::Normal).pairs, INT_MAX);
    Statistics::Add(GameMode::Time, DifficultLevel::Normal, Statistics::Figure::pairs, 5);
    EXPECT_EQ(Statistics::Read(GameMode::Time, DifficultLevel::Normal).pairs, INT_MAX);
}

// Figures are written for every mode and board, so a combination that Reset skipped would show up
// in the final comparison.
TEST_F(StatisticsStore, ResetRemovesEveryFigureAndNothingElse) {
    for (GameMode mode : Statistics::kModes)
        for (DifficultLevel board : Statistics::kBoards) {
            Statistics::Add(mode, board, Statistics::Figure::started, 2);
            Statistics::Add(mode, board, Statistics::Figure::shuffles, 1);
            // For Leisure and Time this stores nothing, since they have no best time; Challenge
            // and Survival each keep 50.
            Statistics::OfferTime(mode, board, 50);
        }
    host::Prefs::SetInt("DailyStreak", 4);
    host::Prefs::SetInt("ChallengeNormal", 120);        // the best score the play screens show
    // This key begins with Stats but has no dot after it, unlike the figures' keys such as
    // Stats.TimeHard.pairs. A reset that matched on the shorter prefix would wipe the saved game's
    // tally.
    host::Prefs::SetFloat("StatsGameSeconds4", 12.0f);  // a saved game's tally
    Statistics::Reset();
    for (GameMode mode : Statistics::kModes)
        for (DifficultLevel board : Statistics::kBoards) EXPECT_EQ(Statistics::Read(mode, board), ModeFigures{});
    EXPECT_EQ(host::Prefs::GetInt("DailyStreak"), 4);
    EXPECT_EQ(host::Prefs::GetInt("ChallengeNormal"), 120);
    EXPECT_TRUE(host::Prefs::HasKey("StatsGameSeconds4"));
}

}  // namespace
