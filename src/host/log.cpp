/*
 * Passes log lines through one shared state under a mutex: Write stores the line in a ring of
 * recent lines, applies the filters, then hands it to the sink or to standard error. The ring is
 * filled before filtering, so it also holds lines that were never shown. WriteRecentLines reads it
 * through atomics instead of the lock. LogCapture opens the filters and installs a collecting
 * sink, then undoes both when destroyed.
 */
#include "host/log.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace host {
namespace {

// Fixed-size ring of the latest lines, so that a crash report can list them without allocating.
struct RecentRing {
    char lines[Log::kRecentLines][Log::kRecentLineLength + 1] = {};
    std::atomic<int> next{0};  // slot of the next line; also the count while below kRecentLines
    std::atomic<int> count{0};

    // Needs the state's lock: with a single writer, relaxed loads are enough, and the release
    // stores pair with the acquire loads in ForEach.
    void Put(LogLevel level, std::string_view message) {
        const int slot = next.load(std::memory_order_relaxed);
        char* line = lines[slot];
        // The precision is required because a string_view need not end in a null. The prefix uses
        // up part of the 300 bytes: "[warning] " leaves 290 for the message.
        std::snprintf(line, Log::kRecentLineLength + 1, "[%s] %.*s", LogLevelName(level),
                      static_cast<int>(message.size()), message.data());
        next.store((slot + 1) % Log::kRecentLines, std::memory_order_release);
        if (count.load(std::memory_order_relaxed) < Log::kRecentLines) count.fetch_add(1, std::memory_order_release);
    }

    // Calls `f` with each kept line, oldest first; `f` returns false to stop. Allocates nothing.
    template <class F>
    void ForEach(F f) const {
        const int n = count.load(std::memory_order_acquire);
        // Adding kRecentLines keeps the index from going negative. After 3 lines next is 3 and
        // first is 40, which is slot 0; in a full ring with next 5, first is 5, the oldest line
        // and the next to be overwritten.
        const int first = next.load(std::memory_order_acquire) - n + Log::kRecentLines;
        for (int i = 0; i < n; ++i)
            if (!f(lines[(first + i) % Log::kRecentLines])) return;
    }
};

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool enabled = true;
    RecentRing recent;
    bool infoEnabled = true;
    LogLevel threshold = LogLevel::Warning;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

// Whether a line at `level` is written (the state's lock held).
bool Passes(const LogState& s, LogLevel level) {
    if (!s.enabled || static_cast<int>(level) < static_cast<int>(s.threshold)) return false;
    return level != LogLevel::Info || s.infoEnabled || s.threshold == LogLevel::Debug;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.Put(level, message);
    if (!Passes(s, level)) return;
    if (s.sink) {
        // The sink runs with the non-recursive mutex held, so it must not call Log itself.
        s.sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
}

void Log::SetInfoEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.infoEnabled = enabled;
}

bool Log::infoEnabled() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.infoEnabled;
}

bool Log::enabled() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.enabled;
}

void Log::SetThreshold(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.threshold = level;
}

LogLevel Log::threshold() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.threshold;
}

// The answer can go stale if another thread changes the filters; Write tests them again.
bool Log::Writes(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return Passes(s, level);
}

// Write calls the sink under this same lock, so once this returns no thread is still inside the
// old sink.
void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::WriteRecentLines(int fd) {
    State().recent.ForEach([fd](const char* line) {
        // The bound holds even if a line caught mid-write has no terminator yet. A failed write
        // ends the listing.
        const std::size_t length = ::strnlen(line, kRecentLineLength);
        return ::write(fd, line, length) >= 0 && ::write(fd, "\n", 1) >= 0;
    });
}

LogCapture::LogCapture()
    : wasEnabled_(Log::enabled()), wasInfoEnabled_(Log::infoEnabled()), wasThreshold_(Log::threshold()) {
    Log::SetEnabled(true);
    Log::SetInfoEnabled(true);
    Log::SetThreshold(LogLevel::Debug);
    // The text is copied because the view is only good for the duration of the call.
    Log::SetSink([this](LogLevel level, std::string_view message) { lines_.push_back({level, std::string(message)}); });
}

LogCapture::~LogCapture() {
    // Removed first because the sink captures `this`; afterwards no thread can append to lines_
    // while it is being destroyed.
    Log::SetSink({});
    Log::SetEnabled(wasEnabled_);
    Log::SetInfoEnabled(wasInfoEnabled_);
    Log::SetThreshold(wasThreshold_);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const Line& line : lines_)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace host
