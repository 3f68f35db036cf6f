/*
 * Feeds SDL events into two outlets: pointer and key events go straight to the caller's
 * InputEvents, while app signals are latched in flags of InputMapper. The pause, resize, exposure
 * and F11 state is read later through the Take methods, so several events between two reads
 * collapse into one answer. Mouse and touch share a single pointer, and whichever presses first
 * holds it until its own release. Pointer positions pass through ViewMapping before they are
 * handed on.
 */
#include "host/sdl/sdl_input.hpp"

namespace host::sdl {

// A window size of zero falls back to scale 1 instead of dividing by it. With a 540 x 960 window,
// a 1080 x 1920 drawable and origin (0, 60), the point (270, 480) becomes (540, 900). Nothing is
// clamped, so a point above or left of the game area comes out negative.
Vec2 ViewMapping::FromWindow(float x, float y) const {
    const float sx = windowSize.x > 0.0f ? drawableSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0.0f ? drawableSize.y / windowSize.y : 1.0f;
    return {x * sx - viewportOrigin.x, y * sy - viewportOrigin.y};
}

Vec2 ViewMapping::FromNormalised(float x, float y) const {
    return {x * drawableSize.x - viewportOrigin.x, y * drawableSize.y - viewportOrigin.y};
}

std::optional<Key> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_h: return Key::H;
        case SDLK_s: return Key::S;
        case SDLK_p: return Key::P;
        default: return std::nullopt;
    }
}

// Compares with the state last reported, not with each event: focus lost and regained between two
// calls yields nothing. As paused() joins three flags, regaining focus while still minimised is no
// change either.
std::optional<bool> InputMapper::TakePauseChange() {
    const bool now = paused();
    if (now == reportedPaused_) return std::nullopt;
    reportedPaused_ = now;
    return now;
}

bool InputMapper::TakeResized() {
    const bool r = resized_;
    resized_ = false;
    return r;
}

bool InputMapper::Handle(const SDL_Event& e, const ViewMapping& m, InputEvents& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return false;
            mouseDown_ = true;
            out.PointerDown(m.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            // Requiring mouseDown_ keeps ups paired with downs: a press ignored because a finger
            // held the pointer gets no release here.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouseDown_ = false;
            out.PointerUp(m.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // No button is needed, so hovering also sends moves.
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return false;
            out.PointerMove(m.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ || mouseDown_) return false;
            finger_ = e.tfinger.fingerId;
            out.PointerDown(m.FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // The empty check must come before the dereference of finger_.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !finger_ || *finger_ != e.tfinger.fingerId) return false;
            out.PointerMove(m.FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !finger_ || *finger_ != e.tfinger.fingerId) return false;
            // A second finger still resting on the screen does not take over; only a new
            // SDL_FINGERDOWN claims the pointer.
            finger_.reset();
            out.PointerUp(m.FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.keysym.sym == SDLK_F11) {
                // Holding F11 sends repeats, which would otherwise ask for a toggle again and
                // again.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) fullScreenToggle_ = true;
                return true;
            }
            const std::optional<Key> key = KeyOf(e.key.keysym.sym);
            if (!key) return false;
            if (e.type == SDL_KEYDOWN) {
                // Swallowed, yet still reported as handled.
                if (e.key.repeat) return true;
                out.KeyDown(*key);
            } else {
                out.KeyUp(*key);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    exposed_ = true;
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL can send both events for one change; the flags merge them.
                case SDL_WINDOWEVENT_RESIZED: resized_ = exposed_ = true; return true;
                case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; return true;
                // Stays set: no code here clears quit_.
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; return true;
                default: return false;
            }
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: background_ = true; return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: background_ = false; return true;
        case SDL_APP_TERMINATING:
        case SDL_QUIT: quit_ = true; return true;
        case SDL_RENDER_TARGETS_RESET:
        // Also raises resized_, so TakeResized can return true with the size unchanged.
        case SDL_RENDER_DEVICE_RESET: resized_ = exposed_ = true; return true;
        default: return false;
    }
}

}  // namespace host::sdl
