#pragma once
// When the daily gift and the offline earnings were last opened, kept in the preference store, and
// how long ago that was. The two clocks are read and written here alone: the gift pages and the
// home screen's offers ask this class.

#include <chrono>
#include <cstdint>
#include <ratio>
#include <optional>
#include <string>
#include <string_view>

#include "host/component.hpp"
#include "host/result.hpp"
#include "host/wall_clock.hpp"

// The stored form of a moment: the decimal text of a signed 64-bit number holding the moment in
// universal time as ticks of 100 ns since 0001-01-01 00:00:00, with bit 63 set to mark a value
// written from local time (so the text is negative). Because the ticks are universal, a change of
// time zone between writing and reading does not change the elapsed time.
namespace stored_moment {

using TimePoint = host::WallClock::clock::time_point;

std::string Encode(TimePoint moment);
// The moment of a stored text, or what is wrong with it: not a decimal 64-bit integer, ticks
// outside the years 1 to 9999, or a moment the clock cannot hold (a clock counting nanoseconds
// spans about 1678 to 2262; one counting microseconds, as libc++'s does, holds all of them).
host::Result<TimePoint> Decode(std::string_view text);

// The same for a time point of the wall clock in another unit (tests: a microsecond clock on a
// platform whose own counts nanoseconds).
template <class Duration>
std::string EncodeAs(std::chrono::time_point<host::WallClock::clock, Duration> moment);
template <class Duration>
host::Result<std::chrono::time_point<host::WallClock::clock, Duration>> DecodeAs(std::string_view text);

namespace detail {
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
std::string EncodeTicks(Ticks sinceEpoch);
// Checks the text and its year range; the ticks since 1970.
host::Result<Ticks> DecodeTicks(std::string_view text);
// Why `text` cannot be decoded by a clock that cannot hold its moment.
host::Failure OutsideTheClock(std::string_view text);

// Whether a count of `Duration` can hold `sinceEpoch`. The clock's limits are converted to ticks
// only where its unit is finer than a tick: in a coarser unit they lie beyond the ticks' own
// range, and converting them would overflow (microseconds' maximum times ten wraps negative, so
// every stored moment would be refused).
template <class Duration>
constexpr bool ClockHolds(Ticks sinceEpoch) {
    if constexpr (std::ratio_greater_equal_v<typename Duration::period, Ticks::period>) {
        return true;
    } else {
        return sinceEpoch >= std::chrono::duration_cast<Ticks>(Duration::min()) &&
               sinceEpoch <= std::chrono::duration_cast<Ticks>(Duration::max());
    }
}
}  // namespace detail

template <class Duration>
std::string EncodeAs(std::chrono::time_point<host::WallClock::clock, Duration> moment) {
    return detail::EncodeTicks(std::chrono::duration_cast<detail::Ticks>(moment.time_since_epoch()));
}

template <class Duration>
host::Result<std::chrono::time_point<host::WallClock::clock, Duration>> DecodeAs(std::string_view text) {
    const host::Result<detail::Ticks> sinceEpoch = detail::DecodeTicks(text);
    if (!sinceEpoch) return host::Fail(sinceEpoch.error());
    if (!detail::ClockHolds<Duration>(*sinceEpoch)) return detail::OutsideTheClock(text);
    return std::chrono::time_point<host::WallClock::clock, Duration>(std::chrono::duration_cast<Duration>(*sinceEpoch));
}
// "2026-12-24 20:15:02 UTC", for log lines.
std::string Describe(TimePoint moment);

}  // namespace stored_moment

class DateController : public host::Component {
public:
    using DateTime = stored_moment::TimePoint;
    using TimeSpan = std::chrono::duration<double>;  // seconds

    static constexpr const char* kDailyGiftKey = "DailyGiftLastTime";
    static constexpr const char* kOfflineEarningsKey = "OfflineEarningsLastTime";

    // The controller of this process, or null.
    static DateController* Instance();

    // The current moment at the latest query of each clock.
    DateTime currentDate_OfflineEarnings{};
    DateTime currentDate_DailyGift{};

    // Store the current moment under the clock's key and write the store at once: a gift is
    // granted against this moment, so a crash right after must not find the old one.
    void SetDailyGiftLastTime();
    void SetOfflineEarningLastTime();
    // Time from the stored moment to now (about zero when nothing is stored), or why the stored
    // text cannot be read: the caller decides.
    host::Result<TimeSpan> GetTimeSpanDifference_DailyGift();
    host::Result<TimeSpan> GetTimeSpanDifference_OfflineEarnings();
    // Time from the daily clock's stored moment to now, without touching the clock or the log (the
    // home screen asks about once a second, with or without a controller): zero when nothing is
    // stored, nothing when the stored text cannot be read.
    static std::optional<TimeSpan> TimeSinceDailyGift();

    void Awake() override;
    // On the very first start both clocks begin at the same moment (written at once); later
    // starts leave them.
    void Start() override;
    void OnDestroy() override;

private:
    host::Result<TimeSpan> Difference(const char* key, DateTime& current);
};
