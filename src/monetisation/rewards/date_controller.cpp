/*
 * Stores the moments of the last daily gift and the last offline earnings as text in the
 * preferences, and measures the time since then. The stored_moment functions turn a clock moment
 * into a decimal number and back, refusing text that is malformed or out of range. DateController
 * writes both moments on a first start, renews them one at a time through its setters, and decodes
 * them again whenever a span is asked for.
 */
#include "monetisation/rewards/date_controller.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "host/handle.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"

namespace stored_moment {
namespace {

// Ticks from 0001-01-01 to 1970-01-01, and the ticks of 9999-12-31 23:59:59.9999999.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Below 2^62, so a valid tick count never reaches the two flag bits.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::uint64_t kLocalKindBit = std::uint64_t{1} << 63;
// Bits 62 and 63 are flags; the ticks are the rest.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

}  // namespace

namespace detail {

// Shifts the count to start at year 1, sets the top bit and prints the result as a signed number,
// which is therefore negative. The moment 1970-01-01 00:00 becomes -8602016068854775808.
std::string EncodeTicks(Ticks sinceEpoch) {
    const std::int64_t ticks = sinceEpoch.count() + kUnixEpochTicks;
    const std::uint64_t bits = static_cast<std::uint64_t>(ticks) | kLocalKindBit;
    return std::to_string(static_cast<std::int64_t>(bits));
}

host::Result<Ticks> DecodeTicks(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits 64 bits: a trailing character leaves ptr short
    // of the end, and too large a number sets ec.
    if (text.empty() || ec != std::errc() || ptr != end)
        return host::Fail("stored moment \"" + std::string(text.substr(0, 40)) + "\" is not a decimal number");
    // Drops both flags, so a number stored without the top bit decodes to the same moment. The
    // masked value cannot be negative, which leaves only the upper limit to check.
    const std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTicksMask);
    if (ticks > kMaxTicks) return host::Fail("stored moment " + std::string(text) + " lies beyond the year 9999");
    return Ticks(ticks - kUnixEpochTicks);
}

host::Failure OutsideTheClock(std::string_view text) {
    return host::Fail("stored moment " + std::string(text) + " lies outside the years this clock can hold");
}

}  // namespace detail

std::string Encode(TimePoint moment) { return EncodeAs(moment); }

host::Result<TimePoint> Decode(std::string_view text) { return DecodeAs<TimePoint::duration>(text); }

std::string Describe(TimePoint moment) {
    const std::time_t t = host::WallClock::clock::to_time_t(moment);
    // gmtime_r fills this local struct rather than a shared one, and a moment it cannot convert is
    // described as "?".
    std::tm utc{};
    if (!gmtime_r(&t, &utc)) return "?";
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return buffer;
}

}  // namespace stored_moment

namespace {
host::Handle<DateController> g_instance;
}

DateController* DateController::Instance() { return g_instance.get(); }

void DateController::Awake() { g_instance = host::Handle<DateController>(this); }

void DateController::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
}

// The offline key alone tells whether this is a first start. Both keys then get the same moment,
// so both waits begin together, and later starts leave them untouched.
void DateController::Start() {
    if (host::Prefs::HasKey(kOfflineEarningsKey)) {
        host::Log::Info("---------------- Timings already saved");
        return;
    }
    host::Log::Info("------------------- Saving timings for the first time");
    const std::string now = stored_moment::Encode(host::WallClock::Now());
    host::Prefs::SetString(kDailyGiftKey, now);
    host::Prefs::SetString(kOfflineEarningsKey, now);
    host::Prefs::Save();
}

// Saves at once, because DailyGiftPage counts on the moment being written before its page shows.
void DateController::SetDailyGiftLastTime() {
    host::Prefs::SetString(kDailyGiftKey, stored_moment::Encode(host::WallClock::Now()));
    host::Prefs::Save();
}

void DateController::SetOfflineEarningLastTime() {
    host::Prefs::SetString(kOfflineEarningsKey, stored_moment::Encode(host::WallClock::Now()));
    host::Prefs::Save();
}

host::Result<DateController::TimeSpan> DateController::GetTimeSpanDifference_DailyGift() {
    return Difference(kDailyGiftKey, currentDate_DailyGift);
}

host::Result<DateController::TimeSpan> DateController::GetTimeSpanDifference_OfflineEarnings() {
    return Difference(kOfflineEarningsKey, currentDate_OfflineEarnings);
}

// A quiet variant of the daily query that neither logs nor changes currentDate_DailyGift. A
// missing moment counts as zero seconds, an undecodable one gives nullopt, and one later than the
// present gives a negative span.
std::optional<DateController::TimeSpan> DateController::TimeSinceDailyGift() {
    const std::string stored = host::Prefs::GetString(kDailyGiftKey);
    if (stored.empty()) return TimeSpan(0.0);
    const host::Result<DateTime> old = stored_moment::Decode(stored);
    if (!old) return std::nullopt;
    return TimeSpan(host::WallClock::Now().time_since_epoch()) - TimeSpan(old->time_since_epoch());
}

host::Result<DateController::TimeSpan> DateController::Difference(const char* key, DateTime& current) {
    current = host::WallClock::Now();
    // With no stored moment the current one stands in, giving a span of about zero instead of a
    // failure. `current` has been updated by now even if decoding fails.
    const std::string stored = host::Prefs::GetString(key, stored_moment::Encode(current));
    const host::Result<DateTime> decoded = stored_moment::Decode(stored);
    if (!decoded) return host::Fail(decoded.error());
    const DateTime old = *decoded;
    // In seconds as doubles: two moments far apart overflow a difference in the clock's own units.
    const TimeSpan span = TimeSpan(current.time_since_epoch()) - TimeSpan(old.time_since_epoch());
    host::Log::Info("oldDate: " + stored_moment::Describe(old) + " now: " + stored_moment::Describe(current));
    char line[160];
    // A span of 5400 s is logged as 90.00 minutes and 1.500 hours.
    std::snprintf(line, sizeof line, "Difference: %.0f s (%.1f seconds, %.2f minutes, %.3f hours)", span.count(),
                  span.count(), span.count() / 60.0, span.count() / 3600.0);
    host::Log::Info(line);
    return span;
}
