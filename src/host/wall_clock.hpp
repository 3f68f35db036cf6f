#pragma once
// The wall clock the game reads for moments that outlive a run: when a gift was last opened, when
// a reminder is due, the stamp of a crash report. It is the system clock shifted by an offset that
// testers set (`--clock-offset HOURS`, the script command `clock-offset HOURS`), so that "a day
// later" can be tried without waiting. Game time (host::Time) is a separate clock and never shifted.
// Safe to read from any thread.

#include <chrono>

namespace host {

class WallClock {
public:
    using clock = std::chrono::system_clock;

    // The system clock plus the offset, held a year inside the clock's limits (some 292 years either
    // side of 1970 in nanoseconds): a sum beyond them reads as the limit instead of wrapping, and the
    // game's own arithmetic on a reading (a reminder weeks later, the time since a gift) stays inside.
    static clock::time_point Now();
    // The largest offset either way that the game's options accept: ten years.
    static constexpr double kMaxOffsetHours = 87600.0;
    // Replaces the offset (hours, may be negative or fractional; beyond some 292 years either way,
    // the most the clock holds, it counts as that, and one that is not a number as none).
    static void SetOffsetHours(double hours);
    static double OffsetHours();
};

}  // namespace host
