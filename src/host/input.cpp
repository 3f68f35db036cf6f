/*
 * Turns injected and polled events into per-frame input state, which the static Input queries read
 * from the current engine. BeginFrame resets the one-frame flags and runs each event through
 * Apply, which updates the state and records accepted events in order. The held flags carry over
 * between frames and decide whether a press or release counts.
 */
#include "host/input.hpp"

#include "host/engine.hpp"

namespace host {

void InputState::BeginFrame(const InputEvents& events) {
    frame_.clear();
    // Held state is left alone here. A tap from rest therefore ends with down and up both true and
    // held false.
    pointerDown_ = pointerUp_ = false;
    for (int i = 0; i < kKeyCount; ++i) keyDown_[i] = keyUp_[i] = false;
    for (const InputEvent& e : pending_.events) Apply(e);
    pending_.Clear();
    for (const InputEvent& e : events.events) Apply(e);
}

void InputState::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::PointerDown:
            position_ = e.position;
            hasPointer_ = true;
            // Returning skips the append to frame_, but the position has already moved to that of
            // the repeated press.
            if (pointerHeld_) return;
            pointerHeld_ = true;
            pointerDown_ = true;
            break;
        case T::PointerUp:
            position_ = e.position;
            hasPointer_ = true;
            if (!pointerHeld_) return;
            pointerHeld_ = false;
            pointerUp_ = true;
            break;
        case T::PointerMove:
            position_ = e.position;
            hasPointer_ = true;
            break;
        case T::KeyDown: {
            int k = Index(e.key);
            // The range check keeps a value outside the enum from indexing past the arrays; a
            // repeat while held raises no new down flag.
            if (k < 0 || k >= kKeyCount || keyHeld_[k]) return;
            keyHeld_[k] = keyDown_[k] = true;
            break;
        }
        case T::KeyUp: {
            int k = Index(e.key);
            if (k < 0 || k >= kKeyCount || !keyHeld_[k]) return;
            keyHeld_[k] = false;
            keyUp_[k] = true;
            break;
        }
    }
    frame_.push_back(e);
}

namespace {
// Looked up on every query, so a caller reads the engine that is current at that moment.
const InputState* Current() {
    Engine* e = Engine::Current();
    return e ? &e->input() : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const InputState* s = Current();
    return button == 0 && s && s->pointerDown();
}
bool Input::GetMouseButtonUp(int button) {
    const InputState* s = Current();
    return button == 0 && s && s->pointerUp();
}
bool Input::GetMouseButton(int button) {
    const InputState* s = Current();
    return button == 0 && s && s->pointerHeld();
}
Vec2 Input::mousePosition() {
    const InputState* s = Current();
    return s ? s->pointerPosition() : Vec2{};
}
bool Input::GetKeyDown(Key key) {
    const InputState* s = Current();
    return s && s->keyDown(key);
}
bool Input::GetKeyUp(Key key) {
    const InputState* s = Current();
    return s && s->keyUp(key);
}
bool Input::GetKey(Key key) {
    const InputState* s = Current();
    return s && s->keyHeld(key);
}

}  // namespace host
