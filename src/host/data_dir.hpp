#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The folder that holds the program's files (the preference store, logs): the directory given with
// --data-dir, else $XDG_DATA_HOME/twinlink, else ~/.local/share/twinlink.
// The environment is passed in so the rule can be checked without touching the real one; a null or
// empty value counts as unset, and so does a relative $XDG_DATA_HOME (the XDG rules say to ignore it).
// Returns an empty path when nothing names a folder (no --data-dir and no home directory).
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given,
                                     const char* xdgDataHome, const char* home);

struct DataDir {
    std::filesystem::path path; // absolute; empty when `error` is set
    std::string error;          // why no usable folder could be had, written for the player

    bool ok() const { return error.empty(); }
};

// Resolves the folder from the real environment (falling back to the password database when $HOME is
// unset) and creates it with its parents when it is missing.
DataDir PrepareDataDir(const std::optional<std::filesystem::path>& given);

// Creates `dir` with its parents when missing; fails when it exists and is not a directory.
DataDir EnsureDataDir(const std::filesystem::path& dir);

} // namespace host
