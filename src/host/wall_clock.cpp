/*
 * Shifts the system clock by one process-wide atomic offset.
 */
#include "host/wall_clock.hpp"

#include <atomic>
#include <cmath>
#include <cstdint>

namespace host {
namespace {

// Microseconds; written on the main thread, read from any.
std::atomic<std::int64_t> g_offsetMicros{0};

}  // namespace

WallClock::clock::time_point WallClock::Now() {
    // Relaxed order is enough because the offset stands alone and no other data is published with
    // it.
    return clock::now() + std::chrono::duration_cast<clock::duration>(
                              std::chrono::microseconds(g_offsetMicros.load(std::memory_order_relaxed)));
}

void WallClock::SetOffsetHours(double hours) {
    // Rounded to whole microseconds: 1.5 hours is stored as 5,400,000,000.
    g_offsetMicros.store(static_cast<std::int64_t>(std::llround(hours * 3600.0 * 1e6)), std::memory_order_relaxed);
}

double WallClock::OffsetHours() {
    return static_cast<double>(g_offsetMicros.load(std::memory_order_relaxed)) / (3600.0 * 1e6);
}

}  // namespace host
