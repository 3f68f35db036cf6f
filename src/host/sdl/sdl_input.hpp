#pragma once
// Turns SDL events into the host's input: one primary pointer and the back key, plus the
// app-level signals (pause, quit, window resized).
//
// - Mouse: the left button is the pointer; motion moves it. Events SDL synthesises from touch
//   (which == SDL_TOUCH_MOUSEID) are dropped, so a tap is never seen twice.
// - Touch: the first finger down becomes the pointer until it lifts; other fingers are
//   ignored. Touch events SDL synthesises from the mouse (SDL_MOUSE_TOUCHID) are dropped.
// - Keys: Escape and AC_BACK (Android's back) are Key::Back; auto-repeat is ignored. F11 asks
//   for full screen to be toggled (TakeFullScreenToggle).
// - Focus loss or minimising pauses the app; focus regained and restored resume it. The app
//   going to the background (mobile) pauses too. Closing the window or SDL_QUIT quits.
//
// Positions are mapped from window coordinates (mouse) or normalised touch coordinates to
// the game's pixels: the drawable's pixels (high-DPI aware) minus the letterbox offset.

#include <SDL.h>

#include <optional>
#include <utility>

#include "host/input.hpp"
#include "host/math.hpp"

namespace host::sdl {

// From window coordinates to the game's pixels.
struct ViewMapping {
    Vec2 windowSize{1.0f, 1.0f};    // window coordinates (points)
    Vec2 drawableSize{1.0f, 1.0f};  // output pixels
    Vec2 viewportOrigin{};          // the game's area within the drawable, pixels

    Vec2 FromWindow(float x, float y) const;
    // Touch coordinates are 0..1 across the window.
    Vec2 FromNormalised(float x, float y) const;
};

// The engine's key for an SDL key code, or nothing for a key the game does not use.
std::optional<Key> KeyOf(SDL_Keycode key);

class InputMapper {
public:
    // Translates one event into `out`. Returns true when the event was input or an app signal.
    bool Handle(const SDL_Event& event, const ViewMapping& mapping, InputEvents& out);

    // A quit was asked for (window closed, SDL_QUIT, app terminating).
    bool quitRequested() const { return quit_; }
    // The app's pause state when it changed since the last call, else nothing.
    std::optional<bool> TakePauseChange();
    bool paused() const { return focusLost_ || minimised_ || background_; }
    // True once after the window's size changed.
    bool TakeResized();
    // True once after F11 was pressed.
    bool TakeFullScreenToggle() { return std::exchange(fullScreenToggle_, false); }
    // True once after the window's content was lost (shown again, uncovered, resized, the
    // renderer reset): the next frame must be drawn even when nothing in it changed.
    bool TakeExposed() { return std::exchange(exposed_, false); }

private:
    bool quit_ = false;
    bool focusLost_ = false;
    bool minimised_ = false;
    bool background_ = false;
    bool reportedPaused_ = false;
    bool resized_ = false;
    bool exposed_ = true;  // nothing has been drawn yet
    bool fullScreenToggle_ = false;
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace host::sdl
