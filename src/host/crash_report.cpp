#include "host/crash_report.hpp"

#ifndef __EMSCRIPTEN__
#include <execinfo.h>
#endif
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "host/log.hpp"
#include "host/regular_file.hpp"
#include "host/replay.hpp"

namespace host {
namespace {

// The saved dispositions use the same indexes as this list. A signal added here also needs a text
// in SignalName, or its report says just "fatal signal".
constexpr std::array<int, 5> kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything a fatal-signal handler reads is prepared here beforehand: it may not allocate.
struct CrashState {
    std::atomic<bool> installed{false};
    std::atomic<bool> fatalReportWritten{false};
    char folder[4096] = {};
    char pending[4200] = {};  // the record's path
    // "Version: ...", "Build id: ..." and "Program: ..." lines, made before any crash.
    char identity[4096 + 256] = {};
    struct sigaction previous[kFatalSignals.size()] = {};
    std::terminate_handler previousTerminate = nullptr;
    std::mutex mutex;  // the unhandled-error bookkeeping below (main thread in practice)
    std::set<std::string> reportedMessages;
    int unhandledReports = 0;
};

CrashState& State() {
    static CrashState state;
    return state;
}

// Civil date from days since 1970-01-01 (proleptic Gregorian), without the C library's locale or
// time-zone machinery, so that it is safe in a signal handler.
void CivilFromDays(long long z, int& y, unsigned& m, unsigned& d) {
    // Moves day zero to 1 March of year 0, so that a leap day falls at the end of a counted year.
    // For 1970-01-01, z becomes 719468.
    z += 719468;
    // Eras are 400-year blocks of 146097 days; the adjustment makes negative days round down. Here
    // 719468 gives era 4 and doe 135080.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days before dividing by 365: (135080 - 92 + 3 - 0) / 365 is 369, so yy is
    // 1969.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. Day 306 of the year gives mp 10, which the next lines turn
    // into day 1 of month 1.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next civil year, so 1969 becomes 1970 in the example.
    y = static_cast<int>(yy + (m <= 2));
}

// Writes "YYYYMMDDTHHMMSSZ" into out (17 bytes with the terminator).
void FormatStamp(long long unixSeconds, char* out) {
    long long days = unixSeconds / 86400;
    long long secs = unixSeconds % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    const unsigned hh = static_cast<unsigned>(secs / 3600), mm = static_cast<unsigned>(secs % 3600 / 60),
                   ss = static_cast<unsigned>(secs % 60);
    const unsigned values[] = {static_cast<unsigned>(y) / 1000 % 10,
                               static_cast<unsigned>(y) / 100 % 10,
                               static_cast<unsigned>(y) / 10 % 10,
                               static_cast<unsigned>(y) % 10,
                               m / 10,
                               m % 10,
                               d / 10,
                               d % 10};
    int i = 0;
    for (unsigned v : values) out[i++] = static_cast<char>('0' + v);
    out[i++] = 'T';
    for (unsigned v : {hh / 10, hh % 10, mm / 10, mm % 10, ss / 10, ss % 10}) out[i++] = static_cast<char>('0' + v);
    out[i++] = 'Z';
    out[i] = '\0';
}

// Continues after partial writes and interrupted calls; on another error the rest of the text is
// dropped, as a crashing process has nowhere to report it.
void WriteAll(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Opens a new report file in the prepared folder: crash-<stamp>.txt, or crash-<stamp>_NN.txt (which
// sorts after it) when
// that name is taken. Uses only async-signal-safe calls. Writes the chosen path into `path`.
int OpenReportFile(char* path, std::size_t pathSize) {
    const CrashState& s = State();
    char stamp[24];
    FormatStamp(static_cast<long long>(::time(nullptr)), stamp);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[8] = "";
        if (attempt > 0) {
            suffix[0] = '_';
            suffix[1] = static_cast<char>('0' + (attempt + 1) / 10 % 10);
            suffix[2] = static_cast<char>('0' + (attempt + 1) % 10);
            suffix[3] = '\0';
        }
        const int n = std::snprintf(path, pathSize, "%s/crash-%s%s.txt", s.folder, stamp, suffix);
        if (n < 0 || static_cast<std::size_t>(n) >= pathSize) return -1;
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Keeps a copy of the run's replay beside the report at `reportPath` (crash-<stamp>.txt), as
// crash-<stamp>.tlr, its path written into `replayPath`; the replay of the run under way is
// replays/current.tlr, which the next start moves to previous.tlr and the one after replaces.
// Async-signal-safe.
enum class ReplayCopy { Kept, NoRecording, Failed };
ReplayCopy KeepReplayBeside(const char* reportPath, char* replayPath, std::size_t size) {
    if (!replay::Recorder::CanCopyForCrash()) return ReplayCopy::NoRecording;
    const std::size_t length = std::strlen(reportPath);
    if (length < 4 || length >= size || std::strcmp(reportPath + length - 4, ".txt") != 0) return ReplayCopy::Failed;
    std::memcpy(replayPath, reportPath, length - 4);
    std::memcpy(replayPath + length - 4, ".tlr", 5);
    const int fd = ::open(replayPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return ReplayCopy::Failed;
    const bool copied = replay::Recorder::CopyForCrash(fd);
    ::close(fd);
    if (copied) return ReplayCopy::Kept;
    ::unlink(replayPath);
    return ReplayCopy::Failed;
}

// The body every report shares: header, the program's identity, what, the replay, stack, recent
// log lines. The report's own path is `reportPath`.
void WriteReport(int fd, const char* what, const char* reportPath) {
    WriteAll(fd, "Twinlink crash report\n\n");
    WriteAll(fd, State().identity);
    WriteAll(fd, "\nWhat happened:\n");
    WriteAll(fd, what);
    WriteAll(fd, "\n\n");
    char replayPath[4200];
    switch (KeepReplayBeside(reportPath, replayPath, sizeof replayPath)) {
        case ReplayCopy::Kept:
            WriteAll(fd, "Replay: ");
            WriteAll(fd, replayPath);
            WriteAll(fd, "\n(the run up to this moment; play it again with: twinlink --replay ");
            WriteAll(fd, replayPath);
            WriteAll(fd, ")\n");
            break;
        case ReplayCopy::NoRecording: WriteAll(fd, "Replay: none (this run was recording no replay)\n"); break;
        case ReplayCopy::Failed:
            WriteAll(fd, "Replay: none could be kept beside this report (the run's own, replays/current.tlr in the "
                         "data folder, becomes replays/previous.tlr at the next start)\n");
            break;
    }
    WriteAll(fd, "\nStack trace:\n");
#ifndef __EMSCRIPTEN__
    void* frames[64];
    const int depth = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, depth, fd);
#else
    WriteAll(fd, "(not available in the browser)\n");
#endif
    WriteAll(fd, "\nLast log lines:\n");
    Log::WriteRecentLines(fd);
}

// A short reason for the errors that keep a report from being written; async-signal-safe.
const char* OpenFailure(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "permission denied";
        case EROFS: return "read-only file system";
        case ENOSPC: return "no space left on the device";
        case EDQUOT: return "disk quota exceeded";
        case ENOENT: return "the folder does not exist";
        case ENOTDIR: return "not a folder";
        case ELOOP: return "a symbolic link is in the way";
        case EMFILE:
        case ENFILE: return "too many open files";
    }
    return "the file could not be created";
}

// Names the report at `path` in the record for the next start. Async-signal-safe.
void RecordPending(const char* path) {
    const CrashState& s = State();
    const int fd = ::open(s.pending, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const char* name = std::strrchr(path, '/');
    WriteAll(fd, name ? name + 1 : path);
    WriteAll(fd, "\n");
    ::close(fd);
}

// The report of an error that ends the process, or the line on standard error that says why there is
// none. Async-signal-safe.
void WriteFatalReport(const char* what) {
    char path[4200];
    const int fd = OpenReportFile(path, sizeof path);
    if (fd < 0) {
        const char* why = OpenFailure(errno);
        WriteAll(STDERR_FILENO, "twinlink: crashed (");
        WriteAll(STDERR_FILENO, what);
        WriteAll(STDERR_FILENO, "); no crash report could be written into ");
        WriteAll(STDERR_FILENO, State().folder);
        WriteAll(STDERR_FILENO, ": ");
        WriteAll(STDERR_FILENO, why);
        WriteAll(STDERR_FILENO, "\n");
        return;
    }
    WriteReport(fd, what, path);
    ::close(fd);
    RecordPending(path);
    WriteAll(STDERR_FILENO, "twinlink: crashed (");
    WriteAll(STDERR_FILENO, what);
    WriteAll(STDERR_FILENO, "); a crash report was saved to ");
    WriteAll(STDERR_FILENO, path);
    WriteAll(STDERR_FILENO, "\n");
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "fatal signal SIGSEGV (invalid memory access)";
        case SIGBUS: return "fatal signal SIGBUS (bus error)";
        case SIGFPE: return "fatal signal SIGFPE (arithmetic error)";
        case SIGILL: return "fatal signal SIGILL (illegal instruction)";
        case SIGABRT: return "fatal signal SIGABRT (abort)";
    }
    return "fatal signal";
}

void RestorePrevious(int sig) {
    CrashState& s = State();
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == sig) ::sigaction(sig, &s.previous[i], nullptr);
}

void OnFatalSignal(int sig) {
    CrashState& s = State();
    const int savedErrno = errno;
    // std::terminate writes its own report and then aborts: one report is enough.
    if (!s.fatalReportWritten.exchange(true)) WriteFatalReport(SignalName(sig));
    RestorePrevious(sig);
    errno = savedErrno;
    ::raise(sig);
}

void OnTerminate() {
    CrashState& s = State();
    std::string what = "unhandled error";
    if (std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = std::string("unhandled error: ") + e.what();
        } catch (...) {
            what = "unhandled error of an unknown type";
        }
    }
    if (!s.fatalReportWritten.exchange(true)) WriteFatalReport(what.c_str());
    std::abort();
}

int FindBuildId(dl_phdr_info* info, std::size_t, void* out) {
    // The first object is the program itself.
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const char* note = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
        const char* end = note + ph.p_memsz;
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            const auto* header = reinterpret_cast<const ElfW(Nhdr)*>(note);
            const char* name = note + sizeof(ElfW(Nhdr));
            const char* desc = name + ((header->n_namesz + 3) & ~3u);
            if (desc + header->n_descsz > end) break;
            if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                static constexpr char hex[] = "0123456789abcdef";
                for (unsigned b = 0; b < header->n_descsz; ++b) {
                    const auto byte = static_cast<unsigned char>(desc[b]);
                    id += hex[byte >> 4];
                    id += hex[byte & 15];
                }
                return 1;
            }
            note = desc + ((header->n_descsz + 3) & ~3u);
        }
    }
    return 1;  // only the program is looked at
}

std::string& ProgramVersion() {
    static std::string version = "twinlink (version not set)";
    return version;
}

}  // namespace

std::string CrashReports::ProgramBuildId() {
    std::string id;
    dl_iterate_phdr(&FindBuildId, &id);
    return id;
}

void CrashReports::SetProgramVersion(std::string_view version) { ProgramVersion() = std::string(version); }

void CrashReports::Install(const std::filesystem::path& dataDir) {
#ifdef __EMSCRIPTEN__
    // The browser has no signals to catch: a crash aborts the page's WebAssembly and the error,
    // with its stack, reaches the browser's console. No crash-*.txt is written there.
    (void)dataDir;
    Log::Debug("Crash reports: the browser's console shows errors; no report files in the browser");
    return;
#endif
    CrashState& s = State();
    if (s.installed.load()) Uninstall();
    const std::string folder = dataDir.string();
    if (folder.empty() || folder.size() >= sizeof s.folder) {
        Log::Warning("Crash reports are off: the data folder's path is unusable");
        return;
    }
    std::memcpy(s.folder, folder.c_str(), folder.size() + 1);
    std::snprintf(s.pending, sizeof s.pending, "%s/%s", s.folder, kPendingFileName);
    {
        char program[4096] = {};
        const ssize_t n = ::readlink("/proc/self/exe", program, sizeof program - 1);
        if (n <= 0) std::strcpy(program, "(unknown)");
        const std::string buildId = ProgramBuildId();
        std::snprintf(s.identity, sizeof s.identity,
                      "Version: %s\nBuild id: %s\nProgram: %s (the stack's +0x offsets are into this file)\n",
                      ProgramVersion().c_str(), buildId.empty() ? "(none)" : buildId.c_str(), program);
    }
    s.fatalReportWritten.store(false);
    {
        std::lock_guard lock(s.mutex);
        s.reportedMessages.clear();
        s.unhandledReports = 0;
    }
    // A stack overflow leaves no stack for the handler: give it one of its own unless one is set.
    static char alternateStack[64 * 1024];
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t alternate{};
        alternate.ss_sp = alternateStack;
        alternate.ss_size = sizeof alternateStack;
        ::sigaltstack(&alternate, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &action, &s.previous[i]);
    s.previousTerminate = std::set_terminate(&OnTerminate);
    s.installed.store(true);
}

void CrashReports::Uninstall() {
    CrashState& s = State();
    // A call without a matching Install must not touch the handlers, as the saved ones would be
    // empty or outdated.
    if (!s.installed.exchange(false)) return;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &s.previous[i], nullptr);
    std::set_terminate(s.previousTerminate);
}

bool CrashReports::installed() { return State().installed.load(); }

void CrashReports::ReportUnhandled(std::string_view message) {
    Log::Error(message);
    CrashState& s = State();
    if (!s.installed.load()) return;
    {
        std::lock_guard lock(s.mutex);
        if (s.unhandledReports >= kMaxUnhandledReports) return;
        if (!s.reportedMessages.emplace(message).second) return;
        ++s.unhandledReports;
    }
    char path[4200];
    const int fd = OpenReportFile(path, sizeof path);
    if (fd < 0) {
        Log::Warning(std::string("Could not write a crash report into ") + s.folder + ": " + std::strerror(errno));
        return;
    }
    WriteReport(fd, std::string(message).c_str(), path);
    ::close(fd);
    Log::Warning(std::string("A crash report was saved to ") + path);
}

std::optional<std::filesystem::path> CrashReports::TakeUnannounced(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    const fs::path record = dataDir / kPendingFileName;
    // A record this large is none the handler wrote (a line a crash); it is dropped unread.
    constexpr std::size_t kMaxRecordBytes = 64 * 1024;
    const Result<std::string> read = ReadRegularFile(record.string(), kMaxRecordBytes);
    std::error_code ec;
    if (fs::symlink_status(record, ec).type() == fs::file_type::not_found) return std::nullopt;
    if (!fs::remove(record, ec) && ec)
        Log::Warning("Could not remove " + record.string() + " (" + ec.message() +
                     "); its crash report may be announced again");
    if (!read) return std::nullopt;
    const std::string& text = *read;
    std::optional<fs::path> last;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string name = text.substr(start, end - start);
        start = end + 1;
        // Only a report's own name, in this folder, as the handler writes it.
        const bool plausible = name.rfind("crash-", 0) == 0 && name.size() > 10 &&
                               name.compare(name.size() - 4, 4, ".txt") == 0 && name.find('/') == std::string::npos;
        if (plausible && fs::is_regular_file(fs::symlink_status(dataDir / name, ec))) last = dataDir / name;
    }
    return last;
}

// Gives the plain name, without the suffix used when several reports share a second.
std::string CrashReports::FileNameFor(long long unixSeconds) {
    char stamp[24];
    FormatStamp(unixSeconds, stamp);
    return std::string("crash-") + stamp + ".txt";
}

}  // namespace host
