/*
 * Checks that errors and fatal signals leave a report file in the folder given to Install, and
 * that a later start can find it. Errors the engine survives are provoked in the test process
 * itself; real crashes happen in forked children, whose files the parent reads once the child has
 * ended. Install, the log and the replay recorder are reached through static calls and so are
 * shared by the whole process, which is why in-process tests undo what they set up. The replay
 * tests also follow the path from a report to the copy of the recording it names.
 */
#include "host/crash_report.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/replay.hpp"
#include "prefs_test_support.hpp"

namespace {

// Keeps only names that start with "crash-" and have the wanted extension, so a running recording
// such as current.tlr is not counted. The order is whatever the directory iterator gives, so index
// 0 is meaningful only when there is a single match.
std::vector<std::filesystem::path> Reports(const std::filesystem::path& dir, const std::string& kind = ".txt") {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("crash-", 0) == 0 && entry.path().extension() == kind)
            out.push_back(entry.path());
    return out;
}

// A file that cannot be opened reads as an empty string, so a missing report shows up as a failed
// text search and not as an error here.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fails in every frame it is updated, which lets a test check that a repeated error does not
// produce repeated reports.
class Thrower : public host::Component {
public:
    void Update() override { throw std::runtime_error("board exploded"); }
};

TEST(CrashReports, AnErrorNoGameCodeHandledWritesOneReportWithStackAndRecentLogLines) {
    host::testing::TempDir dir;
    host::LogCapture log;
    host::CrashReports::SetProgramVersion("twinlink 9.8.7");
    host::CrashReports::Install(dir.path());
    {
        host::Engine engine{std::make_unique<host::NullBackend>()};
        host::Log::Info("the line before the error");
        host::GameObject::Create("Board")->AddComponent<Thrower>();
        engine.StepFrames(3);  // the same error three frames running: one report
    }
    // The installation outlives the engine's scope, and the next test, which may run in the same
    // process, expects none to be in force.
    host::CrashReports::Uninstall();

    const auto reports = Reports(dir.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string text = Read(reports[0]);
    EXPECT_NE(text.find("Update of Board failed: board exploded"), std::string::npos) << text;
    EXPECT_NE(text.find("Stack trace:"), std::string::npos);
    EXPECT_NE(text.find("the line before the error"), std::string::npos);
    // The head names the program, so the stack can be read with its debug symbols.
    EXPECT_NE(text.find("\nVersion: twinlink 9.8.7\n"), std::string::npos) << text;
    // The id is written as hexadecimal text, two digits a byte, hence 40 characters for 20 bytes.
    const std::string id = host::CrashReports::ProgramBuildId();
    EXPECT_EQ(id.size(), 40u) << "a GNU build id (SHA-1) is 20 bytes";
    EXPECT_NE(text.find("\nBuild id: " + id + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nProgram: /"), std::string::npos) << text;
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "A crash report was saved to " + reports[0].string()));
}

TEST(CrashReports, WithoutInstallAnUnhandledErrorIsOnlyLogged) {
    host::testing::TempDir dir;
    host::LogCapture log;
    host::CrashReports::ReportUnhandled("nobody caught this");
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "nobody caught this"));
    EXPECT_TRUE(Reports(dir.path()).empty());
}

// Runs `crash` in a child process with reports going to `dir`; returns the child's reports.
template <class F>
std::vector<std::filesystem::path> CrashInChild(const std::filesystem::path& dir, F crash) {
    // Only the child installs the reporting and crashes, so the test process keeps its own signal
    // and error handling. The parent must wait for the child to end before it lists the folder, or
    // the report might not be there yet.
    const pid_t pid = fork();
    if (pid == 0) {
        // This silences the child's output, yet lines logged afterwards still have to reach the
        // report: the "about to throw" check below depends on it.
        host::Log::SetEnabled(false);
        host::CrashReports::Install(dir);
        crash();
        // Reached only if crash() returned. Leaving with _exit keeps the child from running the
        // remaining tests or the parent's exit handlers, and status 0 is what the parent treats as
        // failure to crash.
        _exit(0);
    }
    // Starting from 0 counts as a normal exit with status 0, so if waitpid fills in nothing, the
    // expectation below fails instead of passing by accident.
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child was meant to crash";
    return Reports(dir);
}

TEST(CrashReports, AnUncaughtErrorAndAFatalSignalEachLeaveAReport) {
    {
        host::testing::TempDir dir;
        const auto reports = CrashInChild(dir.path(), [] {
            host::Log::Info("about to throw");
            // An exception that leaves a thread's function ends in std::terminate. Thrown on the
            // main thread, it could be caught by the test framework further up the stack and never
            // count as uncaught.
            std::thread([] { throw std::logic_error("Uncaught exception created from UI."); }).join();
        });
        ASSERT_EQ(reports.size(), 1u);
        const std::string text = Read(reports[0]);
        EXPECT_NE(text.find("unhandled error: Uncaught exception created from UI."), std::string::npos) << text;
        EXPECT_NE(text.find("about to throw"), std::string::npos);
    }
    {
        host::testing::TempDir dir;
        const auto reports = CrashInChild(dir.path(), [] { std::raise(SIGSEGV); });
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(Read(reports[0]).find("SIGSEGV"), std::string::npos);
    }
}

// In a folder that cannot be written, a crash leaves no report; standard error then says so, and why.
TEST(CrashReports, ACrashInAFolderThatCannotBeWrittenSaysSoOnStandardError) {
    constexpr uid_t kNobody = 65534;
    // An exit status of its own for failed preparation, so that the parent does not mistake it for
    // the planned crash.
    constexpr int kSetUpFailed = 86;
    for (bool signal : {true, false}) {
        SCOPED_TRACE(signal ? "fatal signal" : "uncaught error");
        host::testing::TempDir dir;
        // The captured standard error needs a second folder, because the first one is about to
        // become read-only.
        host::testing::TempDir elsewhere;
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        const std::filesystem::path errFile = elsewhere.path() / "stderr.txt";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The order in the child matters. Standard error is redirected while the original rights
        // still hold, and the open descriptor stays usable after the change of user. Groups are
        // dropped before the user id, since after setuid the process may no longer change them.
        if (pid == 0) {
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err < 0 || dup2(err, 2) < 0) _exit(kSetUpFailed);
            // Root writes anywhere: the crash happens as "nobody", for whom the folder is read-only.
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(kSetUpFailed);
            host::Log::SetEnabled(false);
            host::CrashReports::Install(dir.path());
            if (signal) std::raise(SIGSEGV);
            std::thread([] { throw std::logic_error("Uncaught exception created from UI."); }).join();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A crash ends the child by its signal, or (under the address sanitizer) with the sanitizer's status 1.
        ASSERT_FALSE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kSetUpFailed))
            << "the child did not crash as planned";
        EXPECT_TRUE(Reports(dir.path()).empty());
        const std::string err = Read(errFile);
        EXPECT_NE(err.find("twinlink: crashed ("), std::string::npos) << err;
        EXPECT_NE(err.find("no crash report could be written into " + dir.path().string() + ": permission denied"),
                  std::string::npos)
            << err;
        chmod(dir.path().c_str(), 0755);
    }
}

// A run that records a replay: the header a replay needs, and frames played on the null backend.
constexpr const char* kProgram = "twinlink 9.8.7";
// ASSERT_TRUE returns from this function only, so after a failed start the caller carries on with
// its test, already marked as failed.
void StartRecording(const std::filesystem::path& file) {
    nlohmann::json header = {{"program", kProgram},   {"seed", 1},    {"screen", {720, 1280}},
                             {"fixedStep", 1.0 / 60}, {"ads", "off"}, {"store", nlohmann::json::object()}};
    const host::Status started = host::replay::Recorder::Start(file, header);
    ASSERT_TRUE(started) << started.error();
}

// The report's "Replay: PATH" line, with the replay it names read back; also that it is the
// report's own name with .tlr.
host::replay::Replay ReplayNamedBy(const std::filesystem::path& report, const std::string& recorded) {
    const std::string text = Read(report);
    // The match begins at the newline before "Replay: " and is 9 characters long, so the path
    // starts at at + 9. The search for its end starts at at + 1 to skip that first newline. With
    // at = 100 and the next newline at 130, the path is 130 - 100 - 9 = 21 characters.
    const std::size_t at = text.find("\nReplay: ");
    EXPECT_NE(at, std::string::npos) << text;
    // A function that returns a value cannot use ASSERT, so it records the failure and returns an
    // empty replay by hand.
    if (at == std::string::npos) return {};
    const std::string path = text.substr(at + 9, text.find('\n', at + 1) - at - 9);
    EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(report).replace_extension(".tlr"));
    EXPECT_NE(text.find("play it again with: twinlink --replay " + path), std::string::npos) << text;
    // The recorded lines, whole, then the frame under way.
    const std::string copy = Read(path);
    // A prefix test: the copy may go on after the recorded lines, but must not change or lose any
    // of them.
    EXPECT_EQ(copy.rfind(recorded, 0), 0u) << copy;
    auto parsed = host::replay::Parse(copy, kProgram);
    if (!parsed) {
        ADD_FAILURE() << parsed.error() << "\n" << copy;
        return {};
    }
    return std::move(parsed).value();
}

TEST(CrashReports, AReportNamesACopyOfTheRunsReplayBesideItThatPlaysToTheMomentOfTheReport) {
    {
        SCOPED_TRACE("an unhandled error, the game going on");
        host::testing::TempDir dir;
        host::LogCapture log;
        host::CrashReports::Install(dir.path());
        {
            host::Engine engine{std::make_unique<host::NullBackend>()};
            StartRecording(dir.path() / "current.tlr");
            engine.StepFrames(70);
            host::GameObject::Create("Board")->AddComponent<Thrower>();
            // Frames 71 and 72 both throw, but only the first is reported, so the copy must end at
            // 71.
            engine.StepFrames(2);  // reported in frame 71
        }
        // Read before Stop, so that anything Stop might add to the file is not expected in a copy
        // made earlier.
        const std::string recorded = Read(dir.path() / "current.tlr");
        host::replay::Recorder::Stop();
        host::CrashReports::Uninstall();
        const auto reports = Reports(dir.path());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(Reports(dir.path(), ".tlr").size(), 1u);
        const host::replay::Replay replay = ReplayNamedBy(reports[0], recorded);
        EXPECT_EQ(replay.lastFrame, 71);
        EXPECT_FALSE(replay.finished);
    }
    {
        SCOPED_TRACE("a fatal signal, with a line cut short by it");
        host::testing::TempDir dir;
        const std::filesystem::path file = dir.path() / "current.tlr";
        const auto reports = CrashInChild(dir.path(), [&] {
            host::Engine engine{std::make_unique<host::NullBackend>()};
            StartRecording(file);
            engine.StepFrames(130);  // progress lines at frames 60 and 120
            // Leaves half a line without a newline. The temporary stream closes at the end of this
            // statement, so the text is in the file before the signal is raised.
            std::ofstream(file, std::ios::app) << R"({"f": 131, "in": [["do)";
            std::raise(SIGSEGV);
        });
        ASSERT_EQ(reports.size(), 1u);
        std::string recorded = Read(file);
        // Cuts the half line off by keeping everything up to the last newline; the copy must hold
        // whole lines only.
        recorded = recorded.substr(0, recorded.rfind('\n') + 1);
        const host::replay::Replay replay = ReplayNamedBy(reports[0], recorded);
        // The last progress line is from frame 120, so 130 can only come from the line added for
        // the frame under way.
        EXPECT_EQ(replay.lastFrame, 130);
        EXPECT_EQ(replay.header["program"], kProgram);
    }
    {
        SCOPED_TRACE("a run recording nothing");
        host::testing::TempDir dir;
        const auto reports = CrashInChild(dir.path(), [] { std::raise(SIGSEGV); });
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(Read(reports[0]).find("\nReplay: none (this run was recording no replay)\n"), std::string::npos);
        EXPECT_TRUE(Reports(dir.path(), ".tlr").empty());
    }
}

TEST(CrashReports, FileNamesCarryTheUtcStampAndOnlyAReportTheRecordNamesIsAnnouncedOnce) {
    EXPECT_EQ(host::CrashReports::FileNameFor(0), "crash-19700101T000000Z.txt");
    // The number is 20811 whole days and 71702 seconds, and 71702 = 19 * 3600 + 55 * 60 + 2 gives
    // the 195502 in the name.
    EXPECT_EQ(host::CrashReports::FileNameFor(1798142102), "crash-20261224T195502Z.txt");

    host::testing::TempDir dir;
    const auto record = dir.path() / host::CrashReports::kPendingFileName;
    // Report-like files no crash recorded are never announced, whatever their names.
    for (const char* name : {"crash-20991231T000000Z.txt", "crash-20261224T100000Z.txt", "prefs.sqlite3"})
        std::ofstream(dir.path() / name) << "x";
    EXPECT_FALSE(host::CrashReports::TakeUnannounced(dir.path()));
    // A crash in a child records its report; the next start finds that one, then none.
    const auto reports = CrashInChild(dir.path(), [] { std::raise(SIGSEGV); });
    // Two of the three planted files look like reports, and the child adds the third;
    // prefs.sqlite3 does not match.
    ASSERT_EQ(reports.size(), 3u);
    ASSERT_TRUE(std::filesystem::exists(record));
    const auto announced = host::CrashReports::TakeUnannounced(dir.path());
    ASSERT_TRUE(announced);
    // The planted name sorts after the child's, so choosing the greatest name in the folder would
    // fail here. The child's own stamp is not known beforehand, so its content identifies it.
    EXPECT_NE(announced->filename(), "crash-20991231T000000Z.txt");
    EXPECT_NE(Read(*announced).find("SIGSEGV"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_FALSE(host::CrashReports::TakeUnannounced(dir.path()));
    // Of the record's lines only the names of reports in the folder count, the last of them announced.
    std::ofstream(record) << "crash-20261224T100000Z.txt\n../outside.txt\ncrash-20300101T000000Z.txt\nnot a name\n";
    // Only the first line names a report present in the folder. The second leads outside it, the
    // third has no file and the fourth is no report name, so the search must pass over all three.
    const auto last = host::CrashReports::TakeUnannounced(dir.path());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->filename(), "crash-20261224T100000Z.txt");
}

}  // namespace
