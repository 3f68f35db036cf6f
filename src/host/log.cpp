#include "host/log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace host {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool enabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.enabled) return;
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
}

bool Log::enabled() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.enabled;
}

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

LogCapture::LogCapture() : wasEnabled_(Log::enabled()) {
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view message) { lines_.push_back({level, std::string(message)}); });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
    Log::SetEnabled(wasEnabled_);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const Line& line : lines_)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace host
