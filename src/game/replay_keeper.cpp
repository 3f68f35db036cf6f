/*
 * Copies the running recording to a file named after its UTC stamp and thins out older copies.
 * KeepFinishedGame picks a name, copies, lists a personal best in the preference store and last
 * calls Prune with the stored names to spare. IsKeptReplayName is the shared filter: it decides
 * which store lines count as bests and which files in the folder may be deleted.
 */
#include "game/replay_keeper.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <sstream>
#include <system_error>
#include <vector>

#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/replay.hpp"
#include "host/wall_clock.hpp"

namespace replay_keeper {
namespace {

std::string Stamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(host::WallClock::Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char out[32];
    std::strftime(out, sizeof out, "%Y%m%dT%H%M%SZ", &tm);
    return out;
}

std::set<std::string> StoredBests() {
    std::set<std::string> names;
    std::istringstream lines(host::Prefs::GetString(kBestReplaysKey, ""));
    for (std::string line; std::getline(lines, line);)
        if (IsKeptReplayName(line)) names.insert(line);
    return names;
}

}  // namespace

bool IsKeptReplayName(const std::string& name) {
    constexpr std::size_t kStampLength = 16;  // YYYYMMDDTHHMMSSZ
    // The size test comes first so that the compare and the fixed indexes below stay in range; 20
    // characters are a stamp plus the extension.
    if (name.size() < kStampLength + 4 || name.compare(name.size() - 4, 4, ".tlr") != 0) return false;
    if (name.find('/') != std::string::npos) return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return name[8] == 'T' && name[15] == 'Z';
}

std::optional<std::string> KeepFinishedGame(GameMode mode, DifficultLevel board, bool personalBest) {
    return KeepFinishedGame(std::string(GameModeName(mode)), board, personalBest);
}

std::optional<std::string> KeepFinishedGame(const std::string& modeName, DifficultLevel board, bool personalBest) {
    if (!host::replay::Recorder::Active()) return std::nullopt;
    const std::filesystem::path folder = host::replay::Recorder::Path().parent_path();
    const std::string suffix = "-" + modeName + "-" + std::string(DifficultLevelName(board)) + ".tlr";
    const std::string stamp = Stamp();
    std::string name = stamp + suffix;
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as a taken name. A
    // second game in the same second gets "_2" after the stamp.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(folder / name, ec)) && n < 100; ++n)
        name = stamp + "_" + std::to_string(n) + suffix;
    if (!host::replay::Recorder::CopyTo(folder / name)) return std::nullopt;
    std::set<std::string> bests = StoredBests();
    if (personalBest) {
        // Added before Prune runs, so the new best is already among the spared names when the
        // folder is thinned.
        bests.insert(name);
        std::string text;
        for (const std::string& b : bests) text += b + "\n";
        host::Prefs::SetString(kBestReplaysKey, text);
        host::Prefs::Save();
    }
    Prune(folder, kKeptReplays, bests);
    return name;
}

void Prune(const std::filesystem::path& folder, std::size_t keep, const std::set<std::string>& spared) {
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsKeptReplayName(name) && !spared.count(name)) names.push_back(name);
    }
    if (names.size() <= keep) return;
    std::sort(names.begin(), names.end());
    // Spared names are not in the list, so bests come on top of `keep`. With 53 names and a `keep`
    // of 50, indexes 0 to 2 go, which are the oldest after the sort.
    for (std::size_t i = 0; i + keep < names.size(); ++i) {
        std::filesystem::remove(folder / names[i], ec);
        if (ec)
            host::Log::Warning("cannot remove the old replay " + (folder / names[i]).string() + ": " + ec.message());
    }
}

}  // namespace replay_keeper
