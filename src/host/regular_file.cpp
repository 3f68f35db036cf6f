#include "host/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {
namespace {

std::string TooLong(std::size_t maxBytes) {
    return "it is longer than " + std::to_string(maxBytes) + " bytes, the limit";
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

Result<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    std::string out;
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a writer; the type check
    // below then refuses it. It has no effect on reading a regular file.
    const Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) return Fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return Fail("it is a directory");
    if (!S_ISREG(info.st_mode)) return Fail("it is not a regular file (a device, a pipe or a socket)");
    if (info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) return Fail(TooLong(maxBytes));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            return Fail(std::strerror(errno));
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) return Fail(TooLong(maxBytes));
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace host
