#include "host/wall_clock.hpp"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <climits>

namespace host {
namespace {

// Nanoseconds; written on the main thread, read from any.
std::atomic<std::int64_t> g_offsetNanos{0};

using Nanos = std::chrono::nanoseconds;
// A year of headroom at either limit of the clock.
constexpr Nanos::rep kHeadroom = std::chrono::duration_cast<Nanos>(std::chrono::hours(24 * 366)).count();

}  // namespace

WallClock::clock::time_point WallClock::Now() {
    const Nanos::rep system = std::chrono::duration_cast<Nanos>(clock::now().time_since_epoch()).count();
    const Nanos::rep offset = g_offsetNanos.load(std::memory_order_relaxed);
    Nanos::rep sum = 0;
    if (__builtin_add_overflow(system, offset, &sum)) sum = offset > 0 ? INT64_MAX : INT64_MIN;
    constexpr Nanos::rep kHighest = INT64_MAX - kHeadroom;
    constexpr Nanos::rep kLowest = INT64_MIN + kHeadroom;
    sum = sum > kHighest ? kHighest : sum < kLowest ? kLowest : sum;
    return clock::time_point(std::chrono::duration_cast<clock::duration>(Nanos(sum)));
}

void WallClock::SetOffsetHours(double hours) {
    // Some 292 years, the most a nanosecond count of 64 bits holds either way.
    constexpr double kLimitNanos = 9.2e18;
    double nanos = std::isnan(hours) ? 0.0 : hours * 3600.0 * 1e9;
    nanos = std::fmax(-kLimitNanos, std::fmin(kLimitNanos, nanos));
    g_offsetNanos.store(static_cast<std::int64_t>(std::llround(nanos)), std::memory_order_relaxed);
}

double WallClock::OffsetHours() {
    return static_cast<double>(g_offsetNanos.load(std::memory_order_relaxed)) / (3600.0 * 1e9);
}

}  // namespace host
