/*
 * Runs the game's window, renderer, input and textures on SDL. The constructor starts video, makes
 * the window and renderer, then lays out the game area and builds text and audio on top. In a
 * frame, FrameSeconds paces, PollInput refreshes the layout and passes events on, and Present
 * either skips a drawing equal to the last one or has Render draw it in batches. UpdateLayout sets
 * viewport_ and mapping_, which drawing and input share, so it has to run before events are
 * mapped. The software renderer has a path of its own for rectangles, with textures in another
 * byte order and scaled copies.
 */
#include "host/sdl/sdl_backend.hpp"

#include <SDL_image.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/engine.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/quit_signals.hpp"
#include "host/sdl/alsa_messages.hpp"
#include "host/sdl/scaled_copies.hpp"
#include "host/sdl/sdl_color.hpp"
#include "host/sdl/sdl_audio.hpp"
#include "host/sdl/sdl_text.hpp"
#include "host/web_page.hpp"

namespace host::sdl {

namespace {

// Rounds the edges rather than the size, so rectangles that touch still touch in pixels. With x
// 0.4 and w 10.3 the edges are 0 and 11; a neighbour that begins at 10.7 also starts at 11.
SDL_Rect PixelRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Starts the video subsystem on the first driver of `drivers` that works (SDL's own choice
// when the list is empty or SDL_VIDEODRIVER is set).
bool StartVideo(std::initializer_list<const char*> drivers) {
    // A driver named in the environment wins: the list is skipped and SDL tries that one below.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        for (const char* driver : drivers) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        }
        // The hint would otherwise still name the last driver that failed. A list that was tried
        // in full ends in false and does not fall through to SDL's own choice.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (drivers.size() > 0) return false;
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
    // No waiting for the display: the pace of the frames comes from FrameSeconds.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The host's quit signals (SIGHUP and SIGQUIT as well as SIGINT and SIGTERM) instead of SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quit_signals::Install();
    // Android then delivers the back button as a key event instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (options_.headless)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // SDL_AUDIODRIVER still wins
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a headless backend before this one set it

    // SDL reads the window's class and app id from the environment when its video starts.
    if (!options_.headless && !options_.appId.empty()) {
        // The last argument 0 keeps a value that is already in the environment.
        setenv("SDL_VIDEO_X11_WMCLASS", options_.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.appId.c_str(), 0);
    }
    const bool started = options_.headless ? StartVideo({"dummy", "offscreen"}) : StartVideo({});
    if (!started) throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    videoSubsystem_ = true;
    // Without a display SDL falls back to its window-less drivers: a window nobody sees.
    const std::string driver = videoDriver();
    if (!options_.headless && SDL_getenv("SDL_VIDEODRIVER") == nullptr &&
        (driver == "offscreen" || driver == "dummy")) {
        // A constructor that throws gets no destructor call, so what has been started is shut down
        // by hand before the throw. CreateWindowAndRenderer does the same on its failures.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoSubsystem_ = false;
        throw std::runtime_error("no display to open a window on (run with --headless --script FILE without one)");
    }

    CreateWindowAndRenderer();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Chosen once, after the renderer exists: software_ decides the byte order in CreateTexture,
    // the rectangle path in Render and whether scaled_ exists at all.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_) scaled_ = std::make_unique<ScaledCopies>(renderer_);
    // Taken before a switch to full screen, so there is a windowed size to go back to and to
    // report.
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    // The player left the last session in full screen: this one starts so. (Not in the browser,
    // where full screen needs a player's gesture: the page starts in its tab.)
    if (options_.fullScreen && !web_page::kInBrowser) SetFullScreen(true);
    UpdateLayout();

    text_ = std::make_unique<TextRenderer>(renderer_, options_.fontDirectory);
    if (options_.audio) {
        RouteAlsaMessagesToLog();
        audio_ = std::make_unique<SdlAudioDevice>();
    }
    Log::Debug("Window: " + videoDriver() + " video, " + rendererName() + " renderer, game area " +
               std::to_string(viewport_.w) + " x " + std::to_string(viewport_.h));
}

// Settles on a window size, makes the window, then picks a renderer. An accelerated one is tried
// only with a graphics device and a visible window, and it is given up again if it turns out to be
// OpenGL drawn by the processor. Whatever path leaves renderer_ null ends at the software
// renderer.
void SdlBackend::CreateWindowAndRenderer() {
    int width = options_.width, height = options_.height;
#ifdef __EMSCRIPTEN__
    // In the browser the window is the page's canvas, which the page sizes (letterboxed to the
    // game's shape); SDL follows its size on the window's resize events.
    double cssWidth = 0, cssHeight = 0;
    // If the page gives no usable size, the size from the options stands.
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1) {
        width = static_cast<int>(cssWidth);
        height = static_cast<int>(cssHeight);
    }
#else
    if (!options_.headless) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // The title bar and frame come on top of the window's size; leave room for them.
            const int frame = std::max(usable.h / 20, 16);
            const WindowFit fit = FitWindow(usable.w, usable.h - frame, width, height);
            width = fit.width;
            height = fit.height;
        }
    }
#endif
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options_.headless ? SDL_WINDOW_HIDDEN : 0);
    // Kept as a lambda because the window may have to be made a second time, after an OpenGL
    // renderer is rejected.
    auto makeWindow = [&] {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
        if (!window_) {
            // The message is copied first, since the shutdown calls that follow may replace SDL's
            // error text.
            std::string error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoSubsystem_ = false;
            throw std::runtime_error("SDL window could not be made: " + error);
        }
        SDL_SetWindowMinimumSize(window_, 180, 320);
        SetIcon();
    };
    makeWindow();
    // Whoever names a render driver in the environment gets it: neither the device check nor the
    // software check below overrules that choice.
    const bool driverChosen = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
    // Without a graphics device OpenGL could only be rasterised in software, and loading that
    // costs tens of megabytes that stay mapped even after it is let go.
    const bool noGpu = !driverChosen && !HasGraphicsDevice();
    if (noGpu && !options_.headless) Log::Debug("Window: no graphics device; using SDL's software renderer");
    if (!options_.headless && !noGpu) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        // The prefix test matches SDL's names opengl, opengles and opengles2; other renderers are
        // kept without this look at the driver.
        if (renderer_ && !driverChosen && rendererName().rfind("opengl", 0) == 0) {
            using GetString = const unsigned char* (*)(unsigned int);
            // The function is looked up through SDL, so the program does not have to link OpenGL.
            // If the lookup or the call gives nothing, the name stays empty, matches no software
            // renderer, and the accelerated one is kept.
            auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
            const std::string glRenderer = name ? reinterpret_cast<const char*>(name) : "";
            if (IsSoftwareGlRenderer(glRenderer)) {
                Log::Debug("Window: OpenGL is drawn in software (" + glRenderer + "); using SDL's software renderer");
                // A window that had OpenGL goes with it, and OpenGL is unloaded with the window.
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
                SDL_DestroyWindow(window_);
                window_ = nullptr;
                makeWindow();
            }
        }
    }
    // The software renderer draws into the window's own surface, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Reached with no renderer when headless, without a graphics device, when the accelerated
    // renderer failed, or after it was rejected above.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoSubsystem_ = false;
        throw std::runtime_error("SDL renderer could not be made: " + error);
    }
}

// Shrinks the wanted size to fit while keeping its shape, and never enlarges it. 1080 x 1920 in a
// usable 1920 x 960 gives a scale of 0.5 and a window of 540 x 960. Rounding down keeps the result
// inside the area, and each side stays at least 1. An unusable area returns the wanted size.
WindowFit FitWindow(int usableWidth, int usableHeight, int wantWidth, int wantHeight) {
    wantWidth = std::max(wantWidth, 1);
    wantHeight = std::max(wantHeight, 1);
    if (usableWidth <= 0 || usableHeight <= 0) return {wantWidth, wantHeight};
    const double scale =
        std::min({1.0, static_cast<double>(usableWidth) / wantWidth, static_cast<double>(usableHeight) / wantHeight});
    return {std::max(1, static_cast<int>(std::floor(wantWidth * scale))),
            std::max(1, static_cast<int>(std::floor(wantHeight * scale)))};
}

// Looks for device files on desktop Linux and assumes a device everywhere else. A false answer
// costs the accelerated renderer, so true is the answer where nothing can be checked.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent.
    for (const char* path : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
        if (std::filesystem::exists(path, ec)) return true;
    return false;
#else
    return true;
#endif
}

// Compares in lower case and anywhere in the text, because drivers add versions and details around
// the name: "SwiftShader" matches as well as "llvmpipe (LLVM)". An empty name gives false.
bool IsSoftwareGlRenderer(const std::string& glRenderer) {
    std::string lower = glRenderer;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

void SdlBackend::SetIcon() {
    const int size = options_.iconSize;
    // The pixels must fill a square of four bytes each exactly, so size 64 needs 16384 bytes.
    // Anything else would let SDL read past the end, and is ignored.
    if (options_.headless || size <= 0 ||
        options_.iconRgba.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)
        return;
    // The surface borrows the pixels of iconRgba, so they may be released only after it has been
    // freed.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(options_.iconRgba.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    options_.iconRgba.clear();
    options_.iconRgba.shrink_to_fit();
}

// Goes against the order of construction. Textures belong to the renderer and the renderer to its
// window, so the text, the scaled copies and the texture slots go first, then renderer, window and
// video. The null checks cover slots that DestroyTexture has already emptied.
SdlBackend::~SdlBackend() {
    audio_.reset();
    text_.reset();
    scaled_.reset();
    for (TextureSlot& t : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoSubsystem_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Starts from SDL's own answer and replaces it only when X11 gives a positive size; on other
// window systems, or when the lookup finds nothing, SDL's size stands.
void SdlBackend::RealWindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Xlib is loaded with SDL's X11 driver; looked up there, so the game does not link it itself.
    using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);
    // Looked up once and kept for later calls, as UpdateLayout comes here each time while in full
    // screen.
    static const auto getAttributes = reinterpret_cast<GetAttributes>(dlsym(RTLD_DEFAULT, "XGetWindowAttributes"));
    XWindowAttributes attributes{};
    if (getAttributes && getAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
        attributes.width > 0 && attributes.height > 0) {
        width = attributes.width;
        height = attributes.height;
    }
#endif
}

// Works with two sizes: ww and wh in window units, which mouse events use, and dw and dh in
// pixels, which drawing uses. They differ on high DPI displays. The game area is the largest
// rectangle of the wanted aspect in the pixels, centred.
void SdlBackend::UpdateLayout() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    // In full screen SDL reports the size it asked the window system for; a window system that
    // did not carry the switch out (no window manager) keeps the window as it was, and only the
    // window's corner of a frame that size would show. The picture is laid out in the window's
    // real size then, and a switch still not carried out after kFullScreenGraceSeconds is undone.
    if (!options_.headless && fullScreen()) {
        int rw = ww, rh = wh;
        RealWindowSize(rw, rh);
        if (rw != ww || rh != wh) {
            // Window systems may take a moment to carry out the switch, so a difference in size
            // counts as a refusal only after the grace period.
            if (SDL_GetTicks64() - fullScreenSince_ > static_cast<Uint64>(kFullScreenGraceSeconds * 1000.0)) {
                Log::Info("Full screen: the window system kept the window as it was (no window manager?); the "
                          "window stays a window");
                LeaveFullScreen();
                // Leaving full screen changes both sizes, so they are read again before the layout
                // goes on.
                SDL_GetWindowSize(window_, &ww, &wh);
                dw = ww;
                dh = wh;
                if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
                    dw = ww;
                    dh = wh;
                }
                // The refusal is reported too, so that the state handed out says windowed again.
                ReportWindowState();
            } else {
                // The drawable is the window scaled for high DPI; the window's real part of it.
                const double sx = ww > 0 ? static_cast<double>(dw) / ww : 1.0;
                // With a window of 1920 x 1080, a drawable of 3840 x 2160 and a real size of 1280
                // x 720, both scales are 2 and the layout uses 2560 x 1440 pixels.
                const double sy = wh > 0 ? static_cast<double>(dh) / wh : 1.0;
                ww = rw;
                wh = rh;
                dw = static_cast<int>(std::lround(rw * sx));
                dh = static_cast<int>(std::lround(rh * sy));
            }
        }
    }
    // At least one pixel each way keeps the division for the aspect below away from zero.
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    SDL_Rect v{0, 0, dw, dh};
    // An aspect of zero or less lets the game fill the window. Otherwise the side with too much
    // room gets bars: for 0.5625 in 1920 x 1080 the width becomes 607.5, rounded to 608, and x is
    // (1920 - 608) / 2 = 656.
    if (options_.aspect > 0.0f) {
        const float windowAspect = static_cast<float>(dw) / static_cast<float>(dh);
        if (windowAspect > options_.aspect) {
            v.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(dh) * options_.aspect)));
            v.x = (dw - v.w) / 2;
        } else {
            v.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(dw) / options_.aspect)));
            v.y = (dh - v.h) / 2;
        }
    }
    viewport_ = v;
    // The budget for scaled copies follows the drawable, so it changes with each resize.
    if (scaled_) scaled_->SetBudget(ScaledCopies::BudgetFor(dw, dh));
    // PollInput passes this mapping along with each event, so it must describe the same layout as
    // viewport_.
    mapping_.windowSize = {static_cast<float>(std::max(ww, 1)), static_cast<float>(std::max(wh, 1))};
    mapping_.drawableSize = {static_cast<float>(dw), static_cast<float>(dh)};
    mapping_.viewportOrigin = {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// The size the game sees is its own area in pixels, without the bars, not the size of the window.
Vec2 SdlBackend::WindowSize() const { return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)}; }

// No value means that nothing is paced here, as in headless runs and with a fixed step. The idle
// wait takes no event out of the queue, so whatever ends it is still there for PollInput.
std::optional<double> SdlBackend::FrameSeconds() {
    if (options_.headless || options_.fixedStep) return std::nullopt;
#ifndef __EMSCRIPTEN__
    // Idle: sleep until input arrives or the idle period is over. The wait blocks in the
    // window system; any event ends it at once. (The browser paces its own frames.)
    if (unchangedFrames_ >= kIdleAfterFrames)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(kIdleWaitSeconds * 1000.0));
#endif
    // Without an engine there is no target rate to ask for, and -1 goes to the pacer.
    Engine* engine = Engine::Current();
    return pacer_.NextFrame(engine ? engine->clock().targetFrameRate : -1);
}

void SdlBackend::PollInput(InputEvents& events) {
    // The layout is refreshed even without a resize event, because the grace period for full
    // screen can only run out if someone looks.
    UpdateLayout();
    SDL_Event e;
    // Any event counts, even one the input makes no use of. It puts unchangedFrames_ one below the
    // idle limit, so the next FrameSeconds does not sleep, and a single unchanged frame after that
    // allows sleeping again.
    bool any = false;
    while (SDL_PollEvent(&e)) {
        any = true;
        input_.Handle(e, mapping_, events);
        // Done inside the loop, so that later events of the same batch are already mapped with the
        // new layout.
        if (input_.TakeResized()) {
            UpdateLayout();
            resizedSinceReport_ = true;
        }
    }
    // A resize during full screen is kept pending, so the screen's size is never stored as the
    // windowed size. Once back in a window, only a size that really differs is reported.
    if (resizedSinceReport_ && !fullScreen()) {
        resizedSinceReport_ = false;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w > 0 && h > 0 && (w != windowedWidth_ || h != windowedHeight_)) {
            windowedWidth_ = w;
            windowedHeight_ = h;
            ReportWindowState();
        }
    }
    // Input may start something: run at the full rate until the frames settle again.
    if (any) unchangedFrames_ = std::min(unchangedFrames_, kIdleAfterFrames - 1);
    // The window's content may be lost, so the next frame is drawn even if its drawing equals the
    // last one.
    if (input_.TakeExposed()) mustDraw_ = true;
    // F11 is the player's own choice, remembered for the next start.
    if (input_.TakeFullScreenToggle()) {
        SetFullScreen(!fullScreen());
        ReportWindowState();
    }
    // Pause changes and the quit request wait in input_ while there is no engine to take them.
    if (Engine* engine = Engine::Current()) {
        if (auto paused = input_.TakePauseChange()) engine->SetPaused(*paused);
        if (input_.quitRequested()) engine->RequestQuit();
    }
}

// Null when the options turned audio off. A device that failed to open is still returned, which is
// why audioOpen asks it as well.
IAudioDevice* SdlBackend::audioDevice() { return audio_.get(); }

bool SdlBackend::audioOpen() const { return audio_ && audio_->open(); }

Vec2 SdlBackend::MeasureText(const std::string& text, float fontSize, bool bold) {
    return text_->Measure(text, fontSize, bold);
}

// Draws the collected triangles with batchTexture_ under the clip in force, so it has to run
// before either of them changes. An empty batch costs no draw call.
void SdlBackend::FlushBatch() {
    if (!batchIndices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++lastDrawCalls_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlBackend::Render(const DrawList& list) {
    lastDrawCalls_ = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    // From here on, coordinates and clip rectangles count from the corner of the game area.
    SDL_RenderSetViewport(renderer_, &viewport_);
    // With blending off the clear colour replaces what is there, whatever its own alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    bool clipOn = false;
    SDL_Rect clip{0, 0, 0, 0};
    batchTexture_ = nullptr;
    // Commands are drawn in list order, later ones on top. Neighbours that share texture and clip
    // gather in one batch; a change of either, or a text, sends out what came before.
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.clipped) {
            const SDL_Rect r = PixelRect(cmd.clipRect);
            // Skipped before any state is touched, so the clip in force and the batch go on
            // unchanged.
            if (r.w <= 0 || r.h <= 0) continue;  // clipped away entirely
            if (!clipOn || !SameRect(r, clip)) {
                FlushBatch();
                clipOn = true;
                clip = r;
                SDL_RenderSetClipRect(renderer_, &clip);
            }
        } else if (clipOn) {
            FlushBatch();
            clipOn = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
        }

        if (cmd.kind == DrawCommand::Kind::Text) {
            // Text is drawn at once, not batched, so the shapes listed before it have to be on the
            // target first.
            FlushBatch();
            text_->Draw(cmd);
            ++lastDrawCalls_;
            continue;
        }
        const TextureSlot* slot = nullptr;
        if (cmd.textureId != 0) {
            // Ids are slot indices plus one, and 0 stands for no texture. A negative id turns into
            // a huge index here and is turned away by the next check.
            const std::size_t index = static_cast<std::size_t>(cmd.textureId) - 1;
            if (cmd.textureId < 0 || index >= textures_.size() || !textures_[index].texture) continue;  // released
            slot = &textures_[index];
        }
        SDL_Texture* texture = slot ? slot->texture : nullptr;
        const auto vertices = list.VerticesOf(cmd);
        const auto indices = list.IndicesOf(cmd);
        // Triangles need three indices each; the loop that follows checks that every one of them
        // points to a vertex of this command.
        if (vertices.empty() || indices.empty() || indices.size() % 3 != 0) continue;
        bool valid = true;
        for (std::uint32_t i : indices) valid = valid && i < vertices.size();
        if (!valid) continue;  // a malformed command is skipped, not drawn half
        if (texture != batchTexture_) {
            // The old batch must go out before batchTexture_ changes, since FlushBatch draws with
            // that member.
            FlushBatch();
            batchTexture_ = texture;
        }
        const int base = static_cast<int>(batchVertices_.size());
        for (const Vertex& v : vertices) {
            batchVertices_.push_back(SDL_Vertex{{v.position.x, v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}});
        }
        for (std::size_t t = 0; t < indices.size(); t += 3) {
            if (software_ && t + 5 < indices.size() && DrawAsRect(list, cmd, t, slot)) {
                t += 3;  // both triangles drawn
                continue;
            }
            for (std::size_t k = t; k < t + 3; ++k) batchIndices_.push_back(base + static_cast<int>(indices[k]));
        }
    }
    FlushBatch();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Tries to draw two triangles as one rectangle, which the software renderer can fill or copy
// directly. True means the pair is dealt with, even if there was nothing to show; false leaves it
// to the caller as triangles. The caller guarantees six indices from t on, all within the
// vertices.
bool SdlBackend::DrawAsRect(const DrawList& list, const DrawCommand& cmd, std::size_t t, const TextureSlot* slot) {
    const auto v = list.VerticesOf(cmd);
    const auto idx = list.IndicesOf(cmd);
    // Four distinct corners, the two triangles sharing a diagonal.
    std::uint32_t corner[4];
    int count = 0;
    // Collects the different vertices of the six indices: 0 1 2 0 2 3 gives the corners 0, 1, 2
    // and 3. A fifth one means the triangles do not share a diagonal.
    for (std::size_t k = t; k < t + 6; ++k) {
        bool seen = false;
        for (int c = 0; c < count; ++c) seen = seen || corner[c] == idx[k];
        if (!seen) {
            if (count == 4) return false;
            corner[count++] = idx[k];
        }
    }
    if (count != 4) return false;
    const Vertex& first = v[corner[0]];
    float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
    for (int c = 1; c < 4; ++c) {
        x0 = std::min(x0, v[corner[c]].position.x);
        x1 = std::max(x1, v[corner[c]].position.x);
        y0 = std::min(y0, v[corner[c]].position.y);
        y1 = std::max(y1, v[corner[c]].position.y);
    }
    constexpr float kEps = 1e-3f;
    if (x1 - x0 < kEps || y1 - y0 < kEps) return true;  // covers nothing
    auto near = [](float a, float b) { return std::fabs(a - b) < kEps; };
    const Vertex* at[2][2] = {};  // [right][bottom]
    for (int c = 0; c < 4; ++c) {
        const Vertex& p = v[corner[c]];
        const bool left = near(p.position.x, x0), right = near(p.position.x, x1);
        const bool top = near(p.position.y, y0), bottom = near(p.position.y, y1);
        // A corner must lie on exactly one vertical and one horizontal edge of the bounds, and no
        // two on the same spot. A rotated or slanted shape fails here.
        if (left == right || top == bottom || at[right][bottom]) return false;
        at[right][bottom] = &p;
    }
    // Each triangle leaves out one corner; they cover the rectangle when those are opposite.
    auto missing = [&](std::size_t from) {
        for (int c = 0; c < 4; ++c)
            if (idx[from] != corner[c] && idx[from + 1] != corner[c] && idx[from + 2] != corner[c]) return c;
        return -1;
    };
    // For 0 1 2 and 0 2 3 the first triangle leaves out corner 3 and the second leaves out corner
    // 1, which are opposite.
    const int m0 = missing(t), m1 = missing(t + 3);
    if (m0 < 0 || m1 < 0 || m0 == m1) return false;
    const Vertex* a = &v[corner[m0]];
    const Vertex* b = &v[corner[m1]];
    // Two omitted corners on the same side would mean that the triangles overlap and leave part of
    // the rectangle bare.
    if (near(a->position.x, b->position.x) || near(a->position.y, b->position.y)) return false;
    // One colour, uv following the axes.
    const SDL_Color col = ToSdlColor(first.color);
    // A colour gradient cannot be drawn as one fill or copy, so differing corners go back to
    // triangles. The comparison uses the rounded SDL colours, as those are what would be drawn.
    for (int c = 1; c < 4; ++c) {
        const SDL_Color k = ToSdlColor(v[corner[c]].color);
        if (k.r != col.r || k.g != col.g || k.b != col.b || k.a != col.a) return false;
    }
    // Fully transparent: nothing to draw, and no reason to fall back to triangles.
    if (col.a == 0) return true;
    const Vertex &tl = *at[0][0], &tr = *at[1][0], &bl = *at[0][1], &br = *at[1][1];
    if (slot) {
        // Both left corners need the same u and both top corners the same v, and likewise on the
        // right and at the bottom. A texture turned by 90 degrees fails this; a mirrored one
        // passes and is handled by the flip.
        if (!near(tl.uv.x, bl.uv.x) || !near(tr.uv.x, br.uv.x) || !near(tl.uv.y, tr.uv.y) || !near(bl.uv.y, br.uv.y))
            return false;
    }
    FlushBatch();
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (!slot) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        if (col.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // a plain fill is faster
        SDL_RenderFillRectF(renderer_, &dst);
        // The rest of Render counts on blending being on, so it is put back.
        if (col.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        // The source rectangle needs ascending edges, so mirrored coordinates are sorted here and
        // the mirroring is kept in flip.
        const float u0 = std::min(tl.uv.x, tr.uv.x), u1 = std::max(tl.uv.x, tr.uv.x);
        const float w0 = std::min(tl.uv.y, bl.uv.y), w1 = std::max(tl.uv.y, bl.uv.y);
        // Texture coordinates become whole texels: 0.25 to 0.5 on a texture 128 wide gives 32 to
        // 64.
        const int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(slot->width)));
        const int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(slot->width)));
        const int sy0 = static_cast<int>(std::lround(w0 * static_cast<float>(slot->height)));
        const int sy1 = static_cast<int>(std::lround(w1 * static_cast<float>(slot->height)));
        if (sx1 <= sx0 || sy1 <= sy0) return true;  // less than a texel: nothing to show
        const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        int flip = SDL_FLIP_NONE;
        // With u at 1 on the left and 0 on the right, the whole width is copied, mirrored.
        if (tl.uv.x > tr.uv.x) flip |= SDL_FLIP_HORIZONTAL;
        if (tl.uv.y > bl.uv.y) flip |= SDL_FLIP_VERTICAL;
        // The edges are rounded, not the size, as in PixelRect, so neighbouring pictures leave no
        // gap between them.
        const int px0 = static_cast<int>(std::lround(x0)), py0 = static_cast<int>(std::lround(y0));
        const int pw = static_cast<int>(std::lround(x1)) - px0, ph = static_cast<int>(std::lround(y1)) - py0;
        ScaledCopies::Copy copy;
        // At the source's own size there is nothing to scale and the texture is used as it is. The
        // id passed on is the slot's index plus one, the same one that CreateTexture gave to Keep.
        if (scaled_ && (pw != src.w || ph != src.h))
            copy = scaled_->Get(static_cast<int>(slot - textures_.data()) + 1, src, pw, ph);
        SDL_Texture* from = copy.texture ? copy.texture : slot->texture;
        // Tint and alpha stay on a texture after the draw, so they are set each time, for white as
        // well.
        SDL_SetTextureColorMod(from, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(from, col.a);
        if (copy.texture) {
            // Copying without blending gives the same picture only if neither the texels nor the
            // tint let anything through.
            SDL_SetTextureBlendMode(from, copy.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The copy already has the target's pixel size, so it goes to whole pixels; the path
            // without a copy scales to the exact float rectangle.
            const SDL_Rect at{px0, py0, pw, ph};
            SDL_RenderCopyEx(renderer_, from, nullptr, &at, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_RenderCopyExF(renderer_, from, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    }
    ++lastDrawCalls_;
    return true;
}

// Takes a finished frame and decides whether it has to reach the screen. The list is kept in
// last_, both to compare with the next one and for Screenshot to draw again.
void SdlBackend::Present(const DrawList& list) {
    ++presentCount_;
    // Headless frames are stored but not drawn; Screenshot renders the stored list when a picture
    // is wanted.
    if (options_.headless && !options_.drawEveryFrame) {
        last_ = list;
        hasFrame_ = true;
        text_->EndFrame();
        if (scaled_) scaled_->EndFrame();
        return;
    }
    // An equal drawing is skipped only if the screen still shows it: an exposed window, a changed
    // full screen state or a moved game area forces a new one.
    const bool unchanged = options_.skipUnchangedFrames && hasFrame_ && !mustDraw_ &&
                           SameRect(viewport_, drawnViewport_) && list.SameDrawing(last_);
    // The count of skipped frames is what sends FrameSeconds into its idle wait. It stops at a
    // thousand times the limit, so a long idle time cannot overflow it.
    if (unchanged) {
        // What is on screen is still right; the caches keep their entries for it.
        if (unchangedFrames_ < kIdleAfterFrames * 1000) ++unchangedFrames_;
        return;
    }
    unchangedFrames_ = 0;
    Render(list);
    SDL_RenderPresent(renderer_);
    mustDraw_ = false;
    drawnViewport_ = viewport_;
    ++drawnFrames_;
    last_ = list;
    hasFrame_ = true;
    text_->EndFrame();
    if (scaled_) scaled_->EndFrame();
}

bool SdlBackend::Screenshot(const std::string& path) {
    if (!hasFrame_) {
        Log::Warning("Screenshot: no frame has been drawn yet");
        return false;
    }
    Render(last_);  // the back buffer's content after presenting is undefined; draw it again
    // As large as the game area only, so the bars around it are not in the picture.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque whatever the target's alpha channel holds.
        auto* row = static_cast<Uint8*>(shot->pixels);
        // Rows advance by the pitch, which may be more than width times four. In this format alpha
        // is the fourth byte of each pixel.
        for (int y = 0; y < shot->h; ++y, row += shot->pitch)
            for (int x = 0; x < shot->w; ++x) row[x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) Log::Error("Screenshot: could not write " + path + ": " + IMG_GetError());
        if (ok) web_page::ScreenshotWritten(path);
    } else {
        Log::Error(std::string("Screenshot: could not read the frame: ") + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

// Asks SDL each time instead of keeping a flag. The desktop mode that SetFullScreen uses includes
// this bit, so the test holds for it.
bool SdlBackend::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// Sends the windowed size even while in full screen, so the receiver always has a size to return
// to.
void SdlBackend::ReportWindowState() {
    if (!options_.onWindowState || options_.headless) return;
    options_.onWindowState({fullScreen(), windowedWidth_, windowedHeight_});
}

// Does nothing if the window is already in the wanted state, which also protects the stored
// windowed size from being overwritten by the screen's. It does not report the change; PollInput
// does that for the player's key.
void SdlBackend::SetFullScreen(bool fullScreen) {
    if (options_.headless || fullScreen == this->fullScreen()) return;
    if (fullScreen) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warning(std::string("Full screen: ") + SDL_GetError());
        // Set before UpdateLayout runs below, as that measures the grace period from here.
        fullScreenSince_ = SDL_GetTicks64();
    } else {
        LeaveFullScreen();
    }
    UpdateLayout();
    mustDraw_ = true;
}

// Leaves the layout to its callers: UpdateLayout is one of them, and a call back into it from here
// would nest.
void SdlBackend::LeaveFullScreen() {
    SDL_SetWindowFullscreen(window_, 0);
    // The stored size is asked for explicitly, so the return does not depend on the window system
    // remembering it.
    if (windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    mustDraw_ = true;
}

// Takes tightly packed RGBA, four bytes a pixel, and returns an id from 1 up, or 0 on failure,
// which Render treats as no texture.
int SdlBackend::CreateTexture(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return 0;
    SDL_RendererInfo info;
    // A limit of 0 means the renderer states none, so the size is not checked then.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        (width > info.max_texture_width || height > info.max_texture_height)) {
        Log::Error("Texture of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is larger than the renderer allows");
        return 0;
    }
    // The software renderer blends fastest from textures in the byte order of its window
    // surface (BGRA); others take RGBA as it is.
    const Uint32 format = software_ ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
    std::vector<std::uint8_t> swizzled;
    const std::uint8_t* upload = rgba;
    if (software_) {
        swizzled.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        // Swaps red and blue: the bytes 10 20 30 255 become 30 20 10 255. The caller's pixels stay
        // untouched.
        for (std::size_t i = 0; i < swizzled.size(); i += 4) {
            swizzled[i] = rgba[i + 2];
            swizzled[i + 1] = rgba[i + 1];
            swizzled[i + 2] = rgba[i];
            swizzled[i + 3] = rgba[i + 3];
        }
        upload = swizzled.data();
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    // If the upload fails the texture exists already and has to be destroyed before giving up.
    if (!t || SDL_UpdateTexture(t, nullptr, upload, width * 4) != 0) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Slots are only ever appended, so an id is not given out twice. Growing may move the slots,
    // so pointers to them must not be kept.
    textures_.push_back({t, width, height});
    // The copies are fed with the original RGBA, not the swapped bytes.
    if (scaled_) scaled_->Keep(static_cast<int>(textures_.size()), rgba, width, height);
    return static_cast<int>(textures_.size());
}

// Empties the slot but leaves it in place, so the other ids keep their meaning and Render skips
// commands that still name this one. A second call for the same id finds no texture to destroy.
void SdlBackend::DestroyTexture(int textureId) {
    if (textureId <= 0 || static_cast<std::size_t>(textureId) > textures_.size()) return;
    TextureSlot& t = textures_[static_cast<std::size_t>(textureId) - 1];
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
    if (scaled_) scaled_->Forget(textureId);
}

// Empty when the renderer cannot be asked, so the prefix test for OpenGL simply fails.
std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

std::string SdlBackend::videoDriver() const {
    // SDL gives null while no video driver is running, which must not reach the string's
    // constructor.
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace host::sdl
