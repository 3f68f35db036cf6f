#pragma once

// File access for what the game writes in its data folder. The folder may hold links or special files
// put there by someone else: nothing here writes through a symbolic link (the last part of the name is
// never followed), temporary files are created exclusively under names no one can guess, and a file is
// replaced durably (its bytes and the folder's entry are on the disk before success is reported).

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/result.hpp"

namespace host::safe_file {

// Replaces `path` with `bytes`: they are written to a new temporary file beside it, synced, renamed over
// `path`, and the folder is synced. The file gets `mode` (before the umask). On failure `path` is as it
// was, no temporary file is left, and the failure says what failed (with the system's reason).
Status Replace(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

// Opens `path` for appending (created with `mode` when missing). A symbolic link in its place is refused
// (ELOOP), as is anything but a regular file. Returns the descriptor (close-on-exec) or -1 with errno set.
int OpenForAppend(const std::filesystem::path& path, mode_t mode = 0644);

// A name no other process can predict: `prefix` followed by random letters and digits.
std::string UnpredictableName(std::string_view prefix);

}  // namespace host::safe_file
