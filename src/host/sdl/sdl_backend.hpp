#pragma once
// The SDL2 backend: a resizable portrait window (high-DPI aware) whose game area is
// letterboxed to the canvas's aspect; the draw list drawn with SDL_RenderGeometry in order;
// texts through SDL2_ttf; mouse, touch and keys mapped to the host's pointer and back key;
// audio through SDL_mixer; screenshots written as PNG through SDL2_image.
//
// The window's game area is what the host sees as the window: WindowSize() is its size in
// pixels, and draw-list and pointer positions are relative to its top-left corner.
//
// Time: a windowed backend reports real frame time (clamped to 0.1 s) and holds the frame
// rate to the engine's target (Time::targetFrameRate, 60 when unset), with vertical sync off.
// A headless backend uses SDL's offscreen video driver and the software renderer, runs on the
// engine's fixed step and never waits, so scripted runs are deterministic and fast.
//
// Power: a frame whose draw list shows the same picture as the one on screen is not drawn
// again (unless the window lost its content). Once nothing has changed for kIdleAfterFrames
// frames, the backend waits for input for up to kIdleWaitSeconds before each frame (a
// blocking wait, woken by any event), so an idle screen costs a few frames a second instead
// of a redraw sixty times a second; the first changed frame brings the full rate back. The
// wait stays below the frame-time clamp, so the game's clocks keep up with the wall clock.
//
// Renderer: SDL's accelerated renderer, unless the machine has no graphics device or the
// renderer turns out to be OpenGL rasterised in software (a virtual display): then SDL's own
// software renderer, which draws this game faster and without the weight of a software
// OpenGL. SDL_RENDER_DRIVER, when set, is taken as it is.
//
// Window: the first window is the largest window of the shape of width x height, no larger than
// it, that fits the usable area of the display (without the panels and docks); it opens in full
// screen only when SdlOptions::fullScreen asks for it. F11 toggles full screen (the desktop's
// resolution) and the windowed size comes back after it; the player's choice and the windowed
// size go to SdlOptions::onWindowState, for the next start to open as this one ended. The game's
// own full-screen request (IPlatform::SetFullScreen, a phone's immersive mode) never changes the
// window.
//
// The picture always fills the window as the window system has it: when a full-screen switch is
// not carried out (a display without a window manager keeps the window as it was) SDL may report
// the size it asked for, so the layout is taken from the window system's own size of the window
// (X11) and the drawing surface is made again at that size.
//
// Focus loss and minimising pause the app (Engine::SetPaused(true)); closing the window asks
// the engine to quit (Engine::RequestQuit). One SdlBackend exists at a time.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/backend.hpp"
#include "host/render/draw_list.hpp"
#include "host/render/render_device.hpp"
#include "host/sdl/frame_pacer.hpp"
#include "host/sdl/sdl_input.hpp"

namespace host::sdl {

class TextRenderer;
class SdlAudioDevice;
class ScaledCopies;

struct WindowState {
    bool fullScreen = false;
    int width = 0;  // the windowed size, window coordinates
    int height = 0;
};

struct SdlOptions {
    int width = 540;  // window size in window coordinates
    int height = 960;
    std::string title = "Twinlink";
    // SDL's window-less video driver ("dummy", else "offscreen"), software renderer, fixed step, no
    // pacing; audio on SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.
    bool headless = false;
    bool audio = true;
    // Width / height of the game area; the window is letterboxed to it. Not positive: the
    // game area is the whole window.
    float aspect = 720.0f / 1280.0f;
    // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are; empty: the system's fonts (fontconfig).
    std::string fontDirectory;
    // The window's icon: iconSize x iconSize RGBA pixels (straight alpha, rows top to bottom);
    // none when empty. Headless windows get none.
    std::vector<std::uint8_t> iconRgba;
    int iconSize = 0;
    // Off: a headless backend keeps each frame's draw list and draws it only when a
    // screenshot asks for it, so scripted runs cost little more than on the null backend.
    // Windowed backends always draw.
    bool drawEveryFrame = true;
    // Off: every frame is drawn and presented even when it shows nothing new (benchmarks of
    // the drawing itself).
    bool skipUnchangedFrames = true;
    // Opens the window in full screen (the player left the last session so). Headless: ignored.
    bool fullScreen = false;
    // The window's class (X11 WM_CLASS) and Wayland app id: the desktop entry's id, so that docks
    // and task bars match the window to its entry. An SDL_VIDEO_X11_WMCLASS or
    // SDL_VIDEO_WAYLAND_WMCLASS in the environment wins. Empty: SDL's default (the program name).
    std::string appId;
    // Told when the player switches full screen (F11) and when the windowed window's size
    // changes: whether the window is full screen and its windowed size in window coordinates.
    std::function<void(const WindowState&)> onWindowState;
    // On: a window that runs on the fixed 1/60 s step like a headless one (a script played in
    // the browser's page, reproducible for its seed), not on the real frame time.
    bool fixedStep = false;
};

// The size of the first window: the largest with the shape of wantWidth x wantHeight, no
// larger than it, that fits inside usableWidth x usableHeight (at least 1 x 1). A usable
// area that is not positive leaves the wanted size as it is.
struct WindowFit {
    int width = 0;
    int height = 0;
};
WindowFit FitWindow(int usableWidth, int usableHeight, int wantWidth, int wantHeight);

// False when the system has no graphics device for OpenGL to use (on Linux: no /dev/dri and
// no NVIDIA device), so that OpenGL would be drawn in software.
bool HasGraphicsDevice();

// True for the name of an OpenGL renderer that rasterises in software (Mesa's llvmpipe,
// softpipe and swrast, and the like).
bool IsSoftwareGlRenderer(const std::string& glRenderer);

class SdlBackend : public Backend, public IRenderDevice {
public:
    // Throws std::runtime_error when no window or renderer can be made.
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Backend
    Vec2 WindowSize() const override;
    std::optional<double> FrameSeconds() override;
    void PollInput(InputEvents& events) override;
    void Present(const DrawList& list) override;
    IRenderDevice* renderDevice() override { return this; }
    IAudioDevice* audioDevice() override;
    Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override;
    bool Screenshot(const std::string& path) override;
    void SetFullScreen(bool fullScreen) override;

    // IRenderDevice
    int CreateTexture(const std::uint8_t* rgba, int width, int height) override;
    void DestroyTexture(int textureId) override;

    bool headless() const { return options_.headless; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The game area within the drawable, pixels.
    const SDL_Rect& viewport() const { return viewport_; }
    std::string rendererName() const;
    std::string videoDriver() const;
    // Whether an output device is sounding (false without audio or when none opened).
    bool audioOpen() const;
    SdlAudioDevice* sdlAudio() const { return audio_.get(); }
    TextRenderer& text() { return *text_; }
    // Frames handed to Present so far.
    int presentCount() const { return presentCount_; }
    // Frames actually drawn and shown so far (unchanged frames are skipped).
    int drawnFrames() const { return drawnFrames_; }
    // Frames in a row that showed nothing new.
    int unchangedFrames() const { return unchangedFrames_; }
    bool fullScreen() const;
    // The window's size in window coordinates as the window system has it (X11), else as SDL
    // reports it.
    void RealWindowSize(int& width, int& height) const;

    static constexpr int kIdleAfterFrames = 30;
    static constexpr double kIdleWaitSeconds = 0.08;
    // How long a window manager may take to carry a full-screen switch out.
    static constexpr double kFullScreenGraceSeconds = 1.0;
    // Draw calls issued by the last frame (triangle batches and texts).
    int lastDrawCalls() const { return lastDrawCalls_; }

    // Applies the window's current size to the game area (done at the start of every frame).
    void UpdateLayout();

private:
    struct TextureSlot {
        SDL_Texture* texture = nullptr;  // null once destroyed
        int width = 0;
        int height = 0;
    };
    void SetIcon();
    void ReportWindowState();
    void LeaveFullScreen();
    void CreateWindowAndRenderer();
    void Render(const DrawList& list);
    void FlushBatch();
    // Software renderer: draws the triangle pair (t, t + 1) of a command as a rectangle copy
    // when it is one (axis-aligned, one colour, uv aligned with the axes). False: not a
    // rectangle, draw the triangles.
    bool DrawAsRect(const DrawList& list, const DrawCommand& cmd, std::size_t t, const TextureSlot* texture);

    SdlOptions options_;
    bool videoSubsystem_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Rect viewport_{0, 0, 1, 1};
    ViewMapping mapping_;
    InputMapper input_;
    FramePacer pacer_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::vector<TextureSlot> textures_;  // texture id - 1 -> texture
    // The software renderer draws triangles pixel by pixel; rectangles it copies much faster,
    // and faster still from copies made at the size they are drawn.
    bool software_ = false;
    std::unique_ptr<ScaledCopies> scaled_;

    DrawList last_;  // the last presented frame, drawn again for a screenshot
    bool hasFrame_ = false;
    bool mustDraw_ = true;  // the window lost its content: draw the next frame whatever it holds
    SDL_Rect drawnViewport_{0, 0, 0, 0};
    int presentCount_ = 0;
    int drawnFrames_ = 0;
    int unchangedFrames_ = 0;
    int windowedWidth_ = 0;  // the window's size when not full screen, window coordinates
    int windowedHeight_ = 0;
    bool resizedSinceReport_ = false;
    Uint64 fullScreenSince_ = 0;  // SDL ticks of the last switch to full screen
    int lastDrawCalls_ = 0;

    // The batch being gathered: consecutive triangle commands with the same texture and clip.
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
};

}  // namespace host::sdl
