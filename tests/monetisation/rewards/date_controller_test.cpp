#include "monetisation/rewards/date_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"

namespace {

using namespace std::chrono;

TEST(StoredMoment, EncodesTicksSinceYearOneWithTheLocalBitAndReadsThemBack) {
    // 1970-01-01 00:00:00 UTC is 621355968000000000 ticks after 0001-01-01; bit 63 makes it negative.
    const stored_moment::TimePoint epoch{};
    EXPECT_EQ(stored_moment::Encode(epoch),
              std::to_string(static_cast<std::int64_t>(621355968000000000ULL | (1ULL << 63))));
    EXPECT_EQ(stored_moment::Encode(epoch).front(), '-');

    const auto moment = stored_moment::TimePoint(seconds(1798142102) + microseconds(123456));
    EXPECT_EQ(stored_moment::Decode(stored_moment::Encode(moment)).value(), moment);
    // A value written without the local bit (universal time) reads the same.
    EXPECT_EQ(stored_moment::Decode("621355968000000000").value(), epoch);
}

TEST(StoredMoment, TextThatIsNotANumberIsAnErrorForTheCaller) {
    for (const char* bad : {"", "yesterday", "12 34", "0x10", "99999999999999999999", "1.5"})
        EXPECT_FALSE(stored_moment::Decode(bad)) << bad;
}

constexpr std::int64_t kTicksPerYear = 315'569'520'000'000;    // 365.2425 days of 100 ns ticks
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00 UTC

// Ticks of moments the stored form allows but the clock cannot hold would overflow the clock's 64-bit
// count when converted: they are errors like text that is not a number.
TEST(StoredMoment, AMomentBeyondTheClocksYearsIsAnErrorForTheCaller) {
    for (const std::int64_t ticks :
         {kEpochTicks + 300 * kTicksPerYear, kEpochTicks - 300 * kTicksPerYear, std::int64_t{0}}) {
        EXPECT_FALSE(stored_moment::Decode(std::to_string(ticks))) << ticks;
    }
    const auto late = stored_moment::Decode(std::to_string(kEpochTicks + 290 * kTicksPerYear)).value();
    EXPECT_NEAR(duration<double>(late.time_since_epoch()).count() / (kTicksPerYear / 1e7), 290.0, 1e-6);
}

// A clock that counts microseconds (libc++'s: the web build's, Android's, macOS's) holds every
// year the stored form allows, so no stored moment is refused as beyond it; a gift time written on
// such a clock reads back as it was.
TEST(StoredMoment, AMicrosecondClockReadsBackEveryStoredMoment) {
    using MicroMoment = time_point<host::WallClock::clock, microseconds>;
    const MicroMoment moment{seconds(1798142102) + microseconds(123456)};
    EXPECT_EQ(stored_moment::DecodeAs<microseconds>(stored_moment::EncodeAs(moment)).value(), moment);
    constexpr std::int64_t kYear9999End = 3'155'378'975'999'999'999;
    for (const std::int64_t ticks : {std::int64_t{0}, kEpochTicks, kEpochTicks + 300 * kTicksPerYear, kYear9999End}) {
        EXPECT_TRUE(stored_moment::DecodeAs<microseconds>(std::to_string(ticks))) << ticks;
    }
    const MicroMoment late =
        stored_moment::DecodeAs<microseconds>(std::to_string(kEpochTicks + 300 * kTicksPerYear)).value();
    EXPECT_NEAR(duration<double>(late.time_since_epoch()).count() / (kTicksPerYear / 1e7), 300.0, 1e-6);
    // A nanosecond clock still refuses what it cannot hold.
    EXPECT_FALSE(stored_moment::DecodeAs<nanoseconds>(std::to_string(kEpochTicks + 300 * kTicksPerYear)));
}

class DateControllerTest : public ::testing::Test {
protected:
    void SetUp() override { host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>()); }
    void TearDown() override { host::WallClock::SetOffsetHours(0); }

    DateController* Start() {
        auto* c = host::GameObject::Create("DateController")->AddComponent<DateController>();
        engine.Step();
        return c;
    }
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(DateControllerTest, FirstStartWritesBothMomentsOnceAndLaterStartsLeaveThem) {
    Start();
    const std::string daily = host::Prefs::GetString(DateController::kDailyGiftKey);
    ASSERT_FALSE(daily.empty());
    EXPECT_EQ(host::Prefs::GetString(DateController::kOfflineEarningsKey), daily);

    host::WallClock::SetOffsetHours(5);
    Start();
    EXPECT_EQ(host::Prefs::GetString(DateController::kDailyGiftKey), daily);
    EXPECT_EQ(host::Prefs::GetString(DateController::kOfflineEarningsKey), daily);
}

TEST_F(DateControllerTest, ElapsedTimeFollowsTheShiftedWallClockAndEachClockOnItsOwn) {
    DateController* c = Start();
    EXPECT_NEAR(c->GetTimeSpanDifference_DailyGift()->count(), 0.0, 5.0);

    host::WallClock::SetOffsetHours(25);
    EXPECT_NEAR(c->GetTimeSpanDifference_DailyGift()->count() / 3600.0, 25.0, 0.01);
    c->SetDailyGiftLastTime();
    EXPECT_NEAR(c->GetTimeSpanDifference_DailyGift()->count(), 0.0, 5.0);
    EXPECT_NEAR(c->GetTimeSpanDifference_OfflineEarnings()->count() / 3600.0, 25.0, 0.01);
    EXPECT_NEAR(duration<double>(c->currentDate_OfflineEarnings - host::WallClock::Now()).count(), 0.0, 5.0);
}

TEST_F(DateControllerTest, NothingStoredCountsAsNowAndADamagedValueIsReportedNotACrash) {
    auto* c = host::GameObject::Create("DateController")->AddComponent<DateController>();  // not started
    EXPECT_NEAR(c->GetTimeSpanDifference_OfflineEarnings()->count(), 0.0, 5.0);
    host::Prefs::SetString(DateController::kDailyGiftKey, "not a moment");
    EXPECT_FALSE(c->GetTimeSpanDifference_DailyGift());
}

// Two moments centuries apart: the elapsed time is still right (the clock's own units would overflow).
TEST_F(DateControllerTest, AMomentCenturiesAgoGivesItsElapsedTimeWithoutOverflow) {
    auto* c = host::GameObject::Create("DateController")->AddComponent<DateController>();  // not started
    host::Prefs::SetString(DateController::kDailyGiftKey, std::to_string(kEpochTicks - 270 * kTicksPerYear));
    const double secondsPerYear = kTicksPerYear / 1e7;
    const double expected =
        270.0 + duration<double>(host::WallClock::Now().time_since_epoch()).count() / secondsPerYear;
    EXPECT_NEAR(c->GetTimeSpanDifference_DailyGift()->count() / secondsPerYear, expected, 0.01);
    // The home screen's quiet reading of the same clock agrees.
    const std::optional<DateController::TimeSpan> quiet = DateController::TimeSinceDailyGift();
    ASSERT_TRUE(quiet);
    EXPECT_NEAR(quiet->count() / secondsPerYear, expected, 0.01);
}

TEST_F(DateControllerTest, TheQuietReadingOfTheDailyClockTouchesNothing) {
    EXPECT_EQ(DateController::TimeSinceDailyGift(), DateController::TimeSpan(0.0)) << "nothing stored: now";
    host::WallClock::SetOffsetHours(-30);
    DateController* c = Start();
    host::WallClock::SetOffsetHours(0);
    host::LogCapture log;
    ASSERT_TRUE(DateController::TimeSinceDailyGift());
    EXPECT_NEAR(DateController::TimeSinceDailyGift()->count() / 3600.0, 30.0, 0.01);
    EXPECT_EQ(c->currentDate_DailyGift, DateController::DateTime{}) << "the controller's own reading is left alone";
    EXPECT_FALSE(log.Contains(host::LogLevel::Info, "oldDate: "));
    (void)c->GetTimeSpanDifference_DailyGift();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "oldDate: ")) << "the controller's reading logs";
    host::Prefs::SetString(DateController::kDailyGiftKey, "not a moment");
    EXPECT_FALSE(DateController::TimeSinceDailyGift());
}

}  // namespace
