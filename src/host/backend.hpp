#pragma once
// A backend: what the engine needs from a window system. The SDL backend draws; the null
// backend records. Backends only read the host's models; they never call game code.

#include <optional>
#include <string>

#include "host/math.hpp"

namespace host {

struct DrawList;
struct InputEvents;
class IRenderDevice;
class IAudioDevice;

class Backend {
public:
    virtual ~Backend() = default;

    // Drawable size in pixels.
    virtual Vec2 WindowSize() const = 0;
    // The real duration of the frame about to run (clamped by the backend), or nothing to run
    // on the engine's fixed step.
    virtual std::optional<double> FrameSeconds() { return std::nullopt; }
    // Collects the input that arrived since the last frame. A backend that sees a request to
    // close the window calls Engine::RequestQuit().
    virtual void PollInput(InputEvents& /*events*/) {}
    // Shows one frame.
    virtual void Present(const DrawList& list) = 0;
    // Texture creation; nullptr when the backend has none.
    virtual IRenderDevice* renderDevice() { return nullptr; }
    // Audio output; nullptr when there is none (the game then runs silently).
    virtual IAudioDevice* audioDevice() { return nullptr; }
    // Size in pixels of a single-line text; a rough estimate by default.
    virtual Vec2 MeasureText(const std::string& text, float fontSize, bool /*bold*/) {
        return {0.55f * fontSize * static_cast<float>(text.size()), fontSize * 1.2f};
    }
    // Writes the last presented frame as PNG; false when unsupported or on failure.
    virtual bool Screenshot(const std::string& /*path*/) { return false; }
    virtual void SetFullScreen(bool /*fullScreen*/) {}
};

}  // namespace host
