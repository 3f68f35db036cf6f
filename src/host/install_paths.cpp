/*
 * Finds the game's data folder by starting from the running executable's own folder and probing
 * two places relative to it for an assets folder. A failed lookup ends in nullopt, which the
 * caller must handle.
 */
#include "host/install_paths.hpp"

namespace host {

namespace fs = std::filesystem;

std::optional<fs::path> ProgramDirectory() {
#ifdef __EMSCRIPTEN__
    // The page's preloaded files: /app/assets and /app/fonts (cmake/TwinlinkWeb.cmake).
    return fs::path("/app");
#endif
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return std::nullopt;
    return self.parent_path();
}

std::optional<fs::path> FindDataRoot(const fs::path& programDirectory) {
    for (const fs::path& candidate : {programDirectory / ".." / "share" / "twinlink", programDirectory}) {
        std::error_code ec;
        if (!fs::is_directory(candidate / "assets", ec)) continue;
        // Resolves the "..", so /opt/bin leads to /opt/share/twinlink; if that fails, the path is
        // tidied as text only.
        const fs::path canonical = fs::weakly_canonical(candidate, ec);
        return ec ? candidate.lexically_normal() : canonical;
    }
    return std::nullopt;
}

std::optional<fs::path> FindDataRoot() {
    const auto dir = ProgramDirectory();
    if (!dir) return std::nullopt;
    return FindDataRoot(*dir);
}

}  // namespace host
