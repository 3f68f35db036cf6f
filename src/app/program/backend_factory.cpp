#include "app/program/backend_factory.hpp"

#include <exception>

#include "host/install_paths.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#if TWINLINK_WITH_SDL_BACKEND
#include <filesystem>

#include "app/generated/app_icon.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "host/sdl/sdl_platform.hpp"
#endif

namespace app_backend {

// Backend selection (kept by the SDL backend's side). With the SDL backend built in, a
// windowed run opens the game's window, and a headless run uses SDL's window-less driver and
// software renderer on the fixed 1/60 s step, drawing a frame only when a screenshot asks for
// it. Without SDL, headless runs use the null backend and there is no window.
//
// Fonts: those installed beside the game (<data folder>/fonts, when the game ships its own),
// else the system's. The window's icon is the game's generated icon.
host::Result<std::unique_ptr<host::Backend>> Create(bool headless, bool scripted) {
#if TWINLINK_WITH_SDL_BACKEND
    try {
        host::sdl::SdlOptions options;
        options.headless = headless;
        options.drawEveryFrame = !headless;
        // A script played in a window (the browser's page) keeps the fixed step, as headless.
        options.fixedStep = scripted;
        if (const auto root = host::FindDataRoot()) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(*root / "fonts" / "DejaVuSans.ttf", ec))
                options.fontDirectory = (*root / "fonts").string();
        }
        if (!headless) {
            constexpr int kWindowIconSize = 64;
            options.iconRgba = app::generated::AppIcon(kWindowIconSize).rgba;
            options.iconSize = kWindowIconSize;
            options.appId = host::DesktopPlatform::kDefaultIdentifier;  // the desktop entry's id
            // The window opens as the last session left it: full screen only when the player
            // chose it, at the size the player gave it (fitted to this display).
            options.fullScreen = host::Prefs::GetInt(kWindowFullScreenKey, 0) != 0;
            const int width = host::Prefs::GetInt(kWindowWidthKey, 0),
                      height = host::Prefs::GetInt(kWindowHeightKey, 0);
            if (width >= kMinWindowSide && height >= kMinWindowSide && width <= kMaxWindowSide &&
                height <= kMaxWindowSide) {
                options.width = width;
                options.height = height;
            }
            options.onWindowState = [](const host::sdl::WindowState& state) {
                host::Prefs::SetInt(kWindowFullScreenKey, state.fullScreen ? 1 : 0);
                if (state.width > 0 && state.height > 0) {
                    host::Prefs::SetInt(kWindowWidthKey, state.width);
                    host::Prefs::SetInt(kWindowHeightKey, state.height);
                }
            };
        }
        return std::unique_ptr<host::Backend>(std::make_unique<host::sdl::SdlBackend>(options));
    } catch (const std::exception& e) {
        // The SDL backend says by throwing that it cannot start (no display, no renderer): here
        // that becomes the program's failure.
        if (!headless) return host::Fail(e.what());
        host::Log::Warning(std::string(e.what()) + "; running on the null backend (no screenshots)");
    }
#else
    (void)scripted;
#endif
    if (headless) return std::unique_ptr<host::Backend>(std::make_unique<host::NullBackend>());
    return host::Fail("this build has no window backend; run the game with --headless --script FILE");
}

void RouteLog() {
#if TWINLINK_WITH_SDL_BACKEND
    host::sdl::RouteLogThroughSdl();
#endif
}

host::PreferencePathSource PreferencePath() {
#if TWINLINK_WITH_SDL_BACKEND
    return [] { return host::sdl::PreferencePath("twinlink"); };
#else
    return {};
#endif
}

void SetUpAddressOpening(bool headless) {
    auto* desktop = dynamic_cast<host::DesktopPlatform*>(&host::Platform());
    if (!desktop) return;
    desktop->SetUrlOpener({});
#if TWINLINK_WITH_SDL_BACKEND
    if (!headless) desktop->SetUrlOpener(host::sdl::OpenAddress);
#else
    (void)headless;
#endif
}

}  // namespace app_backend
