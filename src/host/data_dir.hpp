#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/result.hpp"

namespace host {

// The folder that holds the program's files (the preference store, logs): the directory given with
// --data-dir, else $XDG_DATA_HOME/twinlink, else the platform's folder for the app's files
// (`preferencePath`, when it names one: SDL's preference path, ~/.local/share/twinlink on Linux
// and the app's internal storage on Android), else ~/.local/share/twinlink.
// The environment is passed in so the rule can be checked without touching the real one; a null,
// empty or relative value counts as unset (the XDG rules say to ignore it), and so does a platform
// folder that is not absolute.
// Returns an empty path when nothing names a folder (no --data-dir and no home directory).
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given, const char* xdgDataHome,
                                     const char* home, const std::optional<std::filesystem::path>& preferencePath = {});

// Names the platform's folder for the app's files, or nothing; asked only when neither
// --data-dir nor $XDG_DATA_HOME decides.
using PreferencePathSource = std::function<std::optional<std::filesystem::path>()>;

// Resolves the folder from the real environment (falling back to the password database when $HOME is
// unset) and creates it with its parents when it is missing. A $HOME set to an empty or relative path
// with no usable $XDG_DATA_HOME names no folder: the error says so and asks for --data-dir. The
// platform's folder is asked for only when $XDG_DATA_HOME is unset, as it may be built from it.
// Gives the folder's absolute path, or why no usable folder could be had, written for the player.
Result<std::filesystem::path> PrepareDataDir(const std::optional<std::filesystem::path>& given,
                                             const PreferencePathSource& preferencePath = {});

// Creates `dir` with its parents when missing; fails when it exists and is not a directory.
Result<std::filesystem::path> EnsureDataDir(const std::filesystem::path& dir);

// Keeps one data folder to one running game. Two games on one folder would each hold the store in
// memory and overwrite each other's keys at every save (one's best score lost to the other's), so
// the game holds this lock for as long as it runs and a second one refuses to start.
//
// The lock is an exclusive flock(2) on the folder itself, which no deletion of a file in it can undo,
// and on the file "twinlink.lock" in the folder, which also names the holder's process id for the
// message (and keeps out an earlier version of the game, which locks only the file). The kernel releases it when the
// holder ends in any way, kill -9 included, so a lock file left behind never blocks a later start; it is not inherited
// by programs the game starts. A folder in which the lock file can be neither created nor opened cannot be written at
// all, so no game can overwrite another's saves there: the lock is then held without a file. Lock two different folders
// freely; one folder twice is refused even inside one process.
class DataDirLock {
public:
    static constexpr const char* kFileName = "twinlink.lock";

    // Takes the lock of `dir`, or says (for the player) why not: another holder has it or it cannot
    // be taken.
    static Result<std::unique_ptr<DataDirLock>> Acquire(const std::filesystem::path& dir);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    DataDirLock(int fd, int folderFd) : fd_(fd), folderFd_(folderFd) {}
    int fd_;        // -1 when the folder allows no lock file (see above)
    int folderFd_;  // -1 when the folder itself could not be locked
};

}  // namespace host
