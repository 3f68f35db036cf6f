#pragma once
// The backend the program runs on. With the SDL backend linked in, a windowed run opens the SDL
// window and a headless run uses SDL's window-less driver on the fixed 1/60 s step (so
// screenshots work); without it, headless runs use the null backend and a windowed run has no
// backend (see backend_factory.cpp).

#include <memory>
#include <string>

#include "host/data_dir.hpp"
#include "host/result.hpp"

namespace host {
class Backend;
}

namespace app_backend {

// The window as the player left it, in the preference store: "WindowFullScreen" (1 after F11
// put the window in full screen) and the windowed size "WindowWidth" x "WindowHeight" (window
// coordinates). A stored size outside kMinWindowSide..kMaxWindowSide is not used.
inline constexpr const char* kWindowFullScreenKey = "WindowFullScreen";
inline constexpr const char* kWindowWidthKey = "WindowWidth";
inline constexpr const char* kWindowHeightKey = "WindowHeight";
inline constexpr int kMinWindowSide = 100;
inline constexpr int kMaxWindowSide = 16384;

// The backend, or why there is none. A windowed backend opens as the window keys say and keeps
// them up to date. `scripted`: a script plays in a window (the browser's page), on the fixed step
// of a headless run.
host::Result<std::unique_ptr<host::Backend>> Create(bool headless, bool scripted = false);

// With the SDL backend built in, the log goes through SDL's log (the platform's log on
// Android); without it, the host's default stays (standard error).
void RouteLog();

// The platform's folder for the game's files (SDL's preference path), when SDL is built in.
host::PreferencePathSource PreferencePath();

// A windowed game with SDL opens addresses in the browser (SDL_OpenURL); a headless run never
// does: the desktop platform then writes the request to the log.
void SetUpAddressOpening(bool headless);

}  // namespace app_backend
