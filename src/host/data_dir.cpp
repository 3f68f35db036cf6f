#include "host/data_dir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace host {

fs::path ResolveDataDir(const std::optional<fs::path>& given, const char* xdgDataHome, const char* home) {
    if (given) {
        return *given;
    }
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "twinlink";
    }
    if (home && *home) {
        return fs::path(home) / ".local" / "share" / "twinlink";
    }
    return {};
}

DataDir EnsureDataDir(const fs::path& dir) {
    if (dir.empty()) {
        return {{}, "No data directory: give one with --data-dir DIR."};
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    if (ec) {
        return {{}, "The data directory " + dir.string() + " cannot be resolved: " + ec.message() + "."};
    }
    fs::create_directories(absolute, ec);
    if (ec) {
        return {{}, "The data directory " + absolute.string() + " cannot be created: " + ec.message() + "."};
    }
    if (!fs::is_directory(absolute, ec)) {
        return {{}, "The data directory " + absolute.string() + " exists but is not a directory."};
    }
    return {absolute.lexically_normal(), {}};
}

DataDir PrepareDataDir(const std::optional<fs::path>& given) {
    if (given && given->empty()) {
        return {{}, "--data-dir needs the name of a directory."};
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return EnsureDataDir(ResolveDataDir(given, std::getenv("XDG_DATA_HOME"), home));
}

} // namespace host
