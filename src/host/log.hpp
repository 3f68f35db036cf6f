#pragma once
// The host's log: information, warning and error lines, switchable off, with a replaceable sink.
// Safe to call from any thread (the sink is called under a lock, one line at a time).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// "info", "warning", "error".
const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // When disabled, nothing reaches the sink. Enabled by default.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // Replaces where lines go; an empty sink restores the default (standard error,
    // "[level] message"). Tests install a capturing sink.
    static void SetSink(Sink sink);
};

// Captures every log line for the lifetime of the object, then restores the default sink.
// Keeps the log enabled while it lives. For tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // True when some captured line at `level` contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    bool wasEnabled_;
};

}  // namespace host
