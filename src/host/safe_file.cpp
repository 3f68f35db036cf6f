#include "host/safe_file.hpp"

#include <fcntl.h>
#if !defined(__EMSCRIPTEN__)
#include <sys/random.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace fs = std::filesystem;

namespace host::safe_file {
namespace {

std::string Reason(int error) { return std::strerror(error); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncs the folder that holds `path`, so a rename or a new entry in it survives a power loss.
int SyncFolder(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int rc = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return rc;
}

}  // namespace

std::string UnpredictableName(std::string_view prefix) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[12];
    std::size_t have = 0;
#if !defined(__EMSCRIPTEN__)  // the browser's C library has no getrandom; random_device reads its crypto source
    while (have < sizeof random) {
        const ssize_t n = getrandom(random + have, sizeof random - have, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
    }
#endif
    if (have < sizeof random) {  // no getrandom: the system's other source
        std::random_device device;
        for (unsigned char& c : random) c = static_cast<unsigned char>(device());
    }
    std::string name(prefix);
    for (unsigned char c : random) name += kAlphabet[c % (sizeof kAlphabet - 1)];
    return name;
}

Status Replace(const fs::path& path, std::string_view bytes, mode_t mode) {
    // O_EXCL with O_CREAT fails on any existing name, a link included, so the temporary is a new file.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = path;
        temporary += UnpredictableName(".tmp-");
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail("cannot create a temporary file beside " + path.string() + ": " + Reason(errno));
    int failed = 0;
    const char* step = "";
    if (!WriteAll(fd, bytes)) {
        failed = errno, step = "writing";
    } else if (fsync(fd) != 0) {
        failed = errno, step = "syncing";
    }
    if (close(fd) != 0 && failed == 0) failed = errno, step = "closing";
    if (failed == 0 && rename(temporary.c_str(), path.c_str()) != 0) failed = errno, step = "renaming";
    if (failed != 0) {
        unlink(temporary.c_str());
        return Fail(std::string(step) + " " + path.string() + " failed: " + Reason(failed));
    }
    if (const int why = SyncFolder(path))
        return Fail("syncing the folder of " + path.string() + " failed: " + Reason(why));
    return Ok();
}

int OpenForAppend(const fs::path& path, mode_t mode) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    // Blocking again for the writes; O_NONBLOCK only kept a FIFO from stalling the open.
    fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

}  // namespace host::safe_file
