#pragma once
// Crash reports: a text file "crash-<UTC stamp>.txt" in the data folder for each error that ended
// the process or that no code of the game handled. A report holds what went wrong, a stack trace
// and the last lines of the log, so that a player can send it and a developer can read it. Its
// head names the program: its version, its build id (the GNU build id the debug symbols are
// filed under, /usr/lib/debug/.build-id/XX/REST.debug) and its file, so the stack's offsets can
// be turned into function names (README.md, "Reading a crash report"). While the run records a
// replay (host/replay.hpp), the report names a copy of it kept beside the report,
// "crash-<UTC stamp>.tlr" of the same stamp, which plays the run again up to the moment of the
// report ("Replay: PATH"); the replay of the run itself would not last: the next start moves it
// to replays/previous.tlr and the one after replaces that.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class CrashReports {
public:
    // Starts writing reports into `dataDir` for: errors that reached the host unhandled
    // (ReportUnhandled), std::terminate, and the fatal signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and
    // SIGABRT. After a fatal report the signal's previous disposition is restored and the signal
    // raised again, so the process ends as it would have (and a sanitizer still reports it). A
    // fatal report is named in the record (kPendingFileName) for the next start to announce; when
    // none can be written, standard error says so and why.
    // In the browser (the web build) there is nothing to install: errors reach the browser's
    // console and no report file is written.
    static void Install(const std::filesystem::path& dataDir);
    // The version line the reports carry ("twinlink 0.1.0"); set before Install.
    static void SetProgramVersion(std::string_view version);
    // The running program's GNU build id in hexadecimal, empty when it has none.
    static std::string ProgramBuildId();
    // Stops writing reports and restores the previous signal and terminate handlers.
    static void Uninstall();
    static bool installed();

    // An error reached the host without game code handling it (a component hook, a routine, a
    // delayed call, a tween callback, a scene builder): logs `message` as an error and, when
    // installed, writes a report. The game goes on. At most kMaxUnhandledReports reports a run, and
    // one per distinct message, so an error that repeats every frame does not fill the disk.
    static void ReportUnhandled(std::string_view message);
    static constexpr int kMaxUnhandledReports = 5;

    // The record of the reports that errors which ended the process wrote and that no start has
    // announced yet: one report's file name a line, appended by the handler that wrote the report.
    static constexpr const char* kPendingFileName = "pending-crash-reports.txt";

    // The report that the last error which ended the game wrote, as the record names it, or
    // nothing; the record is then removed, so each report is announced once. Only what the record
    // names counts: a file of the report's kind that no crash of the game wrote (whatever its name)
    // is never taken for one, and a report that is gone is skipped.
    static std::optional<std::filesystem::path> TakeUnannounced(const std::filesystem::path& dataDir);

    // "crash-20261224T201502Z.txt" for that moment (seconds since 1970, UTC).
    static std::string FileNameFor(long long unixSeconds);
};

}  // namespace host
