#pragma once
// The host's log: debug, information, warning and error lines, switchable off, with a
// threshold and a replaceable sink. Safe to call from any thread (the sink is called under a
// lock, one line at a time).
//
// The threshold is the least level that is written: Warning by default, so that a normal run
// says nothing unless something is wrong; routine events (a scene change, a save) are Debug
// or Info lines for --verbose.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

// "debug", "info", "warning", "error".
const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // When disabled, nothing reaches the sink. Enabled by default.
    static void SetEnabled(bool enabled);
    static bool enabled();
    // When information lines are off, only warnings and errors reach the sink (a release
    // build's quiet log, the ad configuration's debug switch), except at the Debug threshold
    // (--verbose), which writes every line. On by default.
    static void SetInfoEnabled(bool enabled);
    static bool infoEnabled();
    // Lines below `level` are dropped. Warning by default.
    static void SetThreshold(LogLevel level);
    static LogLevel threshold();
    // Whether a line at `level` would be written (to skip building costly messages).
    static bool Writes(LogLevel level);

    // Replaces where lines go; an empty sink restores the default (standard error,
    // "[level] message"). Tests install a capturing sink.
    static void SetSink(Sink sink);

    // Writes the last lines written (at most kRecentLines, each cut to kRecentLineLength bytes,
    // oldest first, as "[level] message" lines; kept whether or not they passed the threshold) to
    // the file descriptor, with write(2) only and without taking the log's lock, so that a
    // fatal-signal handler may call it (a line being written at that moment may come out torn).
    static void WriteRecentLines(int fd);
    static constexpr int kRecentLines = 40;
    static constexpr int kRecentLineLength = 300;
};

// Captures every log line for the lifetime of the object, then restores the default sink.
// Keeps the log enabled, with every level written (information lines included, unless the
// code under test switches them off), while it lives. For tests.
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
    bool wasInfoEnabled_;
    LogLevel wasThreshold_;
};

}  // namespace host
