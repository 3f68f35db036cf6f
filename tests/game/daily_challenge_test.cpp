// The daily challenge's rules (a date and the stored record in, the new record out) and its record
// in the preference store, read through the shifted wall clock.

#include "game/daily_challenge.hpp"

#include <gtest/gtest.h>

#include "../host/prefs_test_support.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"
#include "host/wall_clock.hpp"

namespace {

using Day = DailyChallenge::Day;
using namespace std::chrono;

Day D(const char* text) {
    const std::optional<Day> day = DailyChallenge::ParseDay(text);
    EXPECT_TRUE(day) << text;
    return day.value_or(Day{});
}

TEST(DailyChallengeRules, DaysAreReadOnlyAsRealDatesInTheirOneForm) {
    for (const char* good : {"2027-01-02", "2028-02-29", "0001-01-01", "9999-12-31", "1969-12-31"}) {
        const std::optional<Day> day = DailyChallenge::ParseDay(good);
        ASSERT_TRUE(day) << good;
        EXPECT_EQ(DailyChallenge::FormatDay(*day), good);
    }
    for (const char* bad : {"", "2027-1-02", "2027-01-2", "2027/01/02", "2027-02-29", "2027-13-01", "2027-00-10",
                            "0000-01-01", " 2027-01-02", "2027-01-02 ", "2027-01-0x", "+027-01-02", "20270102"})
        EXPECT_FALSE(DailyChallenge::ParseDay(bad)) << '"' << bad << '"';
}

TEST(DailyChallengeRules, TheDayIsTheUtcDateOfTheMoment) {
    const auto at = [](Day day, int seconds) { return system_clock::time_point(day) + std::chrono::seconds(seconds); };
    EXPECT_EQ(DailyChallenge::DayOf(at(D("2027-01-02"), 0)), D("2027-01-02"));
    EXPECT_EQ(DailyChallenge::DayOf(at(D("2027-01-02"), 86399)), D("2027-01-02"));
    EXPECT_EQ(DailyChallenge::DayOf(at(D("2027-01-02"), 86400)), D("2027-01-03"));
    // Before 1970 the moment still falls on its own day, not the next one.
    EXPECT_EQ(DailyChallenge::DayOf(at(D("1969-12-31"), 3600)), D("1969-12-31"));
}

TEST(DailyChallengeRules, TheSeedIsTheFnv1aHashOfTheDaysText) {
    // The published FNV-1a 64-bit test values: whoever implements the seed again gets these.
    EXPECT_EQ(DailyChallenge::SeedOf(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(DailyChallenge::SeedOf("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(DailyChallenge::SeedOf("foobar"), 0x85944171f73967e8ull);
    EXPECT_NE(DailyChallenge::SeedOf("2027-01-02"), DailyChallenge::SeedOf("2027-01-03"));
}

// Days played in turn, each begun on the record the one before left.
TEST(DailyChallengeRules, TheStreakCountsConsecutiveDaysAndBreaksAfterAMissedOne) {
    struct Step {
        const char* day;
        int streak;      // after the day's attempt began
        int bestStreak;  // likewise
    };
    const Step steps[] = {
        {"2027-12-30", 1, 1}, {"2027-12-31", 2, 2}, {"2028-01-01", 3, 3},  // across a year's end
        {"2028-01-03", 1, 3},                                              // the 2nd missed
        {"2028-01-04", 2, 3}, {"2028-02-28", 1, 3}, {"2028-02-29", 2, 3}, {"2028-03-01", 3, 3}, {"2028-03-02", 4, 4},
    };
    DailyRecord record;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.day);
        const std::optional<DailyRecord> next = DailyChallenge::Begin(D(step.day), record);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->lastDay, step.day);
        EXPECT_EQ(next->lastScore, 0);
        EXPECT_EQ(next->streak, step.streak);
        EXPECT_EQ(next->bestStreak, step.bestStreak);
        record = *next;
    }
}

TEST(DailyChallengeRules, ADayAtOrBeforeTheLatestDayPlayedHasNoAttempt) {
    const DailyRecord played = *DailyChallenge::Begin(D("2027-01-10"), DailyRecord{});
    EXPECT_FALSE(DailyChallenge::Begin(D("2027-01-10"), played)) << "a second attempt the same day";
    EXPECT_FALSE(DailyChallenge::Begin(D("2027-01-09"), played)) << "the clock moved back a day";
    EXPECT_FALSE(DailyChallenge::Begin(D("2026-06-01"), played)) << "the clock moved back months";
    EXPECT_TRUE(DailyChallenge::Begin(D("2027-01-11"), played));
}

TEST(DailyChallengeRules, TheSummaryOfADaySaysWhetherItWasPlayedWithWhatScoreAndTheStreak) {
    DailyRecord record = *DailyChallenge::Begin(D("2027-01-09"), DailyRecord{});
    record = DailyChallenge::Scored(record, D("2027-01-09"), 40);
    record = *DailyChallenge::Begin(D("2027-01-10"), record);
    record = DailyChallenge::Scored(record, D("2027-01-10"), 30);
    struct Case {
        const char* today;
        bool played;
        std::optional<int> score;
        int streak;
    };
    const Case cases[] = {
        {"2027-01-10", true, 30, 2},             // played today
        {"2027-01-11", false, std::nullopt, 2},  // not yet today: the streak can still go on
        {"2027-01-12", false, std::nullopt, 0},  // yesterday missed: the streak is broken
        {"2027-01-09", true, std::nullopt, 2},   // the clock moved back: nothing to play, no score shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        const DailySummary s = DailyChallenge::SummaryOf(D(c.today), record);
        EXPECT_EQ(s.day, c.today);
        EXPECT_EQ(s.played, c.played);
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(s.streak, c.streak);
        EXPECT_EQ(s.bestStreak, 2);
        EXPECT_EQ(s.bestScore, 40);
    }
    const DailySummary fresh = DailyChallenge::SummaryOf(D("2027-01-10"), DailyRecord{});
    EXPECT_FALSE(fresh.played);
    EXPECT_EQ(fresh.score, std::nullopt);
    EXPECT_EQ(fresh.streak, 0);
    EXPECT_EQ(fresh.bestScore, std::nullopt);
}

TEST(DailyChallengeRules, AnAttemptsScoreNeverFallsAndBelongsToItsOwnDay) {
    DailyRecord record = *DailyChallenge::Begin(D("2027-01-10"), DailyRecord{});
    EXPECT_EQ(record.bestScore, 0) << "an attempt counts from its start";
    record = DailyChallenge::Scored(record, D("2027-01-10"), 24);
    record = DailyChallenge::Scored(record, D("2027-01-10"), 10);  // an earlier save, recorded late
    EXPECT_EQ(record.lastScore, 24);
    EXPECT_EQ(record.bestScore, 24);
    // The attempt of the 10th, recorded after the 11th's began (it ran past midnight): nothing changes.
    DailyRecord next = *DailyChallenge::Begin(D("2027-01-11"), record);
    EXPECT_EQ(DailyChallenge::Scored(next, D("2027-01-10"), 90), next);
    next = DailyChallenge::Scored(next, D("2027-01-11"), 8);
    EXPECT_EQ(next.lastScore, 8);
    EXPECT_EQ(next.bestScore, 24) << "the best stays the best";
}

TEST(DailyChallengeRules, AClearedBoardAddsTheWholeSecondsLeft) {
    EXPECT_EQ(DailyChallenge::ClearedScore(50, 123.9f), 173);
    EXPECT_EQ(DailyChallenge::ClearedScore(50, 0.0f), 50);
    EXPECT_EQ(DailyChallenge::ClearedScore(50, -3.0f), 50);
    EXPECT_EQ(DailyChallenge::ClearedScore(999'999'990, 240.0f), 999'999'999) << "saturates at the score's top";
}

class DailyChallengeStore : public ::testing::Test {
protected:
    void SetUp() override {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        host::WallClock::SetOffsetHours(0);
    }
    void TearDown() override {
        host::WallClock::SetOffsetHours(0);
        host::Prefs::SetStore(nullptr);
    }
    static void MoveClockDays(double days) { host::WallClock::SetOffsetHours(24.0 * days); }
};

TEST_F(DailyChallengeStore, TheDayMovesWithTheShiftedClock) {
    const Day today = DailyChallenge::DayOf(system_clock::now());
    // Noon-proof: a shift of whole days moves the date by as many days at any time of day.
    MoveClockDays(3);
    EXPECT_EQ(DailyChallenge::Today(), today + days{3});
    EXPECT_EQ(DailyChallenge::Summary().day, DailyChallenge::FormatDay(today + days{3}));
    MoveClockDays(-1);
    EXPECT_EQ(DailyChallenge::Today(), today - days{1});
}

TEST_F(DailyChallengeStore, AStreakKeptInTheStoreCountsMissesAndRefusesAClockMovedBack) {
    ASSERT_TRUE(DailyChallenge::BeginToday());
    DailyChallenge::RecordScore(DailyChallenge::Today(), 12);
    EXPECT_FALSE(DailyChallenge::BeginToday()) << "a second attempt the same day";
    MoveClockDays(1);
    EXPECT_EQ(DailyChallenge::Summary().streak, 1) << "yesterday played: the streak is still there";
    ASSERT_TRUE(DailyChallenge::BeginToday());
    EXPECT_EQ(DailyChallenge::Summary().streak, 2);
    MoveClockDays(-5);
    EXPECT_FALSE(DailyChallenge::BeginToday()) << "the clock moved back before the days played";
    EXPECT_TRUE(DailyChallenge::Summary().played);
    MoveClockDays(3);  // the 2nd day after the last played: one day missed
    EXPECT_EQ(DailyChallenge::Summary().streak, 0);
    ASSERT_TRUE(DailyChallenge::BeginToday());
    const DailySummary s = DailyChallenge::Summary();
    EXPECT_EQ(s.streak, 1);
    EXPECT_EQ(s.bestStreak, 2);
    EXPECT_EQ(s.bestScore, 12);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(host::Prefs::GetString(DailyChallenge::kLastDayKey), s.day);
}

// The attempt is on disk before the board shows: a run killed right after its start (its unsaved
// changes dropped, as a new store on the same file drops them) finds the day played.
TEST_F(DailyChallengeStore, AnAttemptIsOnDiskBeforeItBegins) {
    host::testing::TempDir dir;
    ASSERT_TRUE(host::Prefs::OpenStore(dir.path()));
    ASSERT_TRUE(DailyChallenge::BeginToday());
    DailyChallenge::RecordScore(DailyChallenge::Today(), 6);
    host::Prefs::SetInt("Unsaved", 1);
    ASSERT_TRUE(host::Prefs::OpenStore(dir.path()));  // the first store goes without a save
    EXPECT_FALSE(host::Prefs::HasKey("Unsaved")) << "the reopening must drop unsaved changes";
    EXPECT_FALSE(DailyChallenge::BeginToday());
    EXPECT_EQ(DailyChallenge::Summary().score, 6);
    EXPECT_EQ(DailyChallenge::Summary().streak, 1);
}

TEST_F(DailyChallengeStore, StoredValuesThatCannotBeRightReadAsAbsent) {
    host::Prefs::SetString(DailyChallenge::kLastDayKey, "yesterday");
    host::Prefs::SetInt(DailyChallenge::kStreakKey, -4);
    host::Prefs::SetInt(DailyChallenge::kLastScoreKey, -1);
    host::Prefs::SetInt(DailyChallenge::kBestStreakKey, 3);
    const DailyRecord r = DailyChallenge::Load();
    EXPECT_EQ(r.lastDay, std::nullopt);
    EXPECT_EQ(r.streak, 0);
    EXPECT_EQ(r.lastScore, 0);
    EXPECT_EQ(r.bestStreak, 3);
    EXPECT_EQ(r.bestScore, std::nullopt);
}

}  // namespace
