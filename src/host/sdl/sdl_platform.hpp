#pragma once
// Platform services through SDL, for the parts of the host that know no SDL: the log, opening
// addresses and the data folder. None of them needs SDL to be initialised.

#include <filesystem>
#include <optional>
#include <string>

namespace host::sdl {

// Replaces the host log's sink with SDL's log (SDL_LogMessage in the application category),
// so that on Android it reaches the system log and on the desktop standard error, one
// "LEVEL: message" line each. The host's threshold still decides what is written.
void RouteLogThroughSdl();

// Opens an address with the system's browser (SDL_OpenURL); false, with a warning in the
// log, when nothing could be started. Checking the address is the caller's job.
bool OpenAddress(const std::string& address);

// SDL's folder for the app's own files (SDL_GetPrefPath with no organisation and `app`;
// $XDG_DATA_HOME/app or ~/.local/share/app on Linux, the app's internal storage on Android),
// created when missing; nothing when SDL cannot name one.
std::optional<std::filesystem::path> PreferencePath(const std::string& app);

}  // namespace host::sdl
