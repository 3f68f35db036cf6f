#include "host/data_dir.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace host {

namespace {

// The XDG rule: a path that is empty or relative counts as unset.
bool Usable(const char* path) { return path && *path && fs::path(path).is_absolute(); }

}  // namespace

fs::path ResolveDataDir(const std::optional<fs::path>& given, const char* xdgDataHome, const char* home,
                        const std::optional<fs::path>& preferencePath) {
    if (given) {
        return *given;
    }
    if (Usable(xdgDataHome)) {
        return fs::path(xdgDataHome) / "twinlink";
    }
    if (preferencePath && preferencePath->is_absolute()) {
        return *preferencePath;
    }
    if (Usable(home)) {
        return fs::path(home) / ".local" / "share" / "twinlink";
    }
    return {};
}

Result<fs::path> EnsureDataDir(const fs::path& dir) {
    if (dir.empty()) {
        return Fail("No data directory: give one with --data-dir DIR.");
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    if (ec) {
        return Fail("The data directory " + dir.string() + " cannot be resolved: " + ec.message() + ".");
    }
    fs::create_directories(absolute, ec);
    if (ec) {
        return Fail("The data directory " + absolute.string() + " cannot be created: " + ec.message() + ".");
    }
    if (!fs::is_directory(absolute, ec)) {
        return Fail("The data directory " + absolute.string() + " exists but is not a directory.");
    }
    return absolute.lexically_normal();
}

Result<fs::path> PrepareDataDir(const std::optional<fs::path>& given, const PreferencePathSource& preferencePath) {
    if (given && given->empty()) {
        return Fail("--data-dir needs the name of a directory.");
    }
    if (given) {
        return EnsureDataDir(*given);
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (Usable(xdg)) {
        return EnsureDataDir(ResolveDataDir(given, xdg, nullptr));
    }
    // Only an unset $HOME falls back to the password database; one set to an empty or relative path
    // names no folder, and guessing one (the root folder, the current one) would scatter saves.
    const char* home = std::getenv("HOME");
    if (!home) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!Usable(home)) {
        const std::string why = !home   ? "unset and this user has no home folder"
                                : *home ? "the relative path " + std::string(home)
                                        : std::string("empty");
        return Fail("No data folder can be determined: $HOME is " + why +
                    " and $XDG_DATA_HOME names no absolute folder. Give one with --data-dir DIR.");
    }
    // The platform's folder is asked only once the environment it may read is sound: SDL's, on Linux,
    // is built from an empty or relative $XDG_DATA_HOME as it is. Its answer counts only as an
    // absolute path.
    std::optional<fs::path> platformPath;
    if (!xdg && preferencePath) platformPath = preferencePath();
    return EnsureDataDir(ResolveDataDir(given, nullptr, home, platformPath));
}

namespace {

// The process id that the lock file names, or "" when it names none.
std::string HolderOf(int fd) {
    // Reads at most 31 bytes and stops at the first non-digit, so "4312\n" gives "4312"; an empty
    // or unreadable file gives "".
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pid += text[i];
    return pid;
}

std::string InUseMessage(const fs::path& dir, const std::string& holder) {
    return "Another Twinlink" + (holder.empty() ? std::string() : " (process " + holder + ")") +
           " is already running with the data folder " + dir.string() +
           ". Close it first, or give this one a folder of its own with --data-dir DIR.";
}

std::string CannotLock(const fs::path& dir, int why) {
    return "The data folder " + dir.string() + " cannot be locked for this game: " + std::strerror(why) + ".";
}

}  // namespace

Result<std::unique_ptr<DataDirLock>> DataDirLock::Acquire(const fs::path& dir) {
    const fs::path path = dir / kFileName;
    // The folder itself is locked first: deleting or replacing the lock file cannot undo that. Where
    // the folder cannot be opened or its file system locks no folders, the lock file alone keeps games
    // apart, as it does against an earlier version of the game that locks only the file.
    int folderFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0 && flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(folderFd);
        folderFd = -1;
        if (why == EWOULDBLOCK) {
            const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            const std::string holder = file >= 0 ? HolderOf(file) : std::string();
            if (file >= 0) close(file);
            return Fail(InUseMessage(dir, holder));
        }
    }
    auto fail = [&](std::string message) {
        if (folderFd >= 0) close(folderFd);
        return Fail(std::move(message));
    };
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder (or lock file) this process may not write: flock works on a read-only descriptor
        // too, and without any file nothing here can be written by anyone who could hold it either.
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno != ELOOP) return std::unique_ptr<DataDirLock>(new DataDirLock(-1, folderFd));
    }
    if (fd < 0) return fail(CannotLock(dir, errno));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        const std::string holder = why == EWOULDBLOCK ? HolderOf(fd) : std::string();
        close(fd);
        return fail(why == EWOULDBLOCK ? InUseMessage(dir, holder) : CannotLock(dir, why));
    }
    // Name this process for a second game's message; the lock does not depend on it.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd, folderFd));
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) close(fd_);
    if (folderFd_ >= 0) close(folderFd_);
}

}  // namespace host
