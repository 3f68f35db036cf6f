#pragma once
// Input of the engine: one primary pointer (mouse or first touch), the back key and the keys
// of keyboard play.
//
// Events arrive between frames (from the backend's PollInput, or injected by tests and the
// headless driver through engine.input()) and are taken at the start of the next frame, in the
// order they came. Within that frame GetMouseButtonDown(0) / GetKeyDown(Key::Back) are true
// for a press that arrived, GetMouseButtonUp(0) / GetKeyUp for a release; the next frame they
// read false again. A press and a release that arrive together both show in the same frame.
// Positions are window pixels, origin top-left.

#include <vector>

#include "host/math.hpp"

namespace host {

enum class Key {
    Back = 0,  // Escape on the desktop, the system back button on Android
    Up,        // the arrow keys
    Down,
    Left,
    Right,
    Enter,  // Return and the keypad's Enter
    Space,
    Tab,
    H,  // letter keys, whatever the keyboard layout calls them
    S,
    P,
};
inline constexpr int kKeyCount = 11;

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    Vec2 position;        // pointer events
    Key key = Key::Back;  // key events
};

// The input events a backend collected for one frame.
struct InputEvents {
    std::vector<InputEvent> events;

    void PointerDown(Vec2 p) { events.push_back({InputEvent::Type::PointerDown, p, Key::Back}); }
    void PointerUp(Vec2 p) { events.push_back({InputEvent::Type::PointerUp, p, Key::Back}); }
    void PointerMove(Vec2 p) { events.push_back({InputEvent::Type::PointerMove, p, Key::Back}); }
    void KeyDown(Key k) { events.push_back({InputEvent::Type::KeyDown, {}, k}); }
    void KeyUp(Key k) { events.push_back({InputEvent::Type::KeyUp, {}, k}); }
    void Clear() { events.clear(); }
    bool empty() const { return events.empty(); }
};

class InputState {
public:
    // Injection, for tests and the headless driver: queued for the next frame.
    void PressPointer(float x, float y) { pending_.PointerDown({x, y}); }
    void ReleasePointer(float x, float y) { pending_.PointerUp({x, y}); }
    void MovePointer(float x, float y) { pending_.PointerMove({x, y}); }
    // Press and release together (both show in the next frame).
    void TapPointer(float x, float y) {
        PressPointer(x, y);
        ReleasePointer(x, y);
    }
    void PressKey(Key key) { pending_.KeyDown(key); }
    void ReleaseKey(Key key) { pending_.KeyUp(key); }

    // Starts a frame: the injected events, then the backend's `events`, become this frame's
    // input. A press while the pointer (or key) is already down, or a release while it is up,
    // changes nothing.
    void BeginFrame(const InputEvents& events);

    bool pointerDown() const { return pointerDown_; }  // pressed in this frame
    bool pointerUp() const { return pointerUp_; }      // released in this frame
    bool pointerHeld() const { return pointerHeld_; }  // down at the end of the frame's events
    Vec2 pointerPosition() const { return position_; }
    // Whether any pointer event has ever arrived (before that the position means nothing).
    bool hasPointer() const { return hasPointer_; }

    bool keyDown(Key k) const { return keyDown_[Index(k)]; }
    bool keyUp(Key k) const { return keyUp_[Index(k)]; }
    bool keyHeld(Key k) const { return keyHeld_[Index(k)]; }
    // A handler that acted on this frame's press of `k` takes it: keyDown(k) reads false for
    // the rest of the frame, so one press does one thing.
    void ConsumeKeyDown(Key k) { keyDown_[Index(k)] = false; }

    // This frame's events in order, as accepted (ignored duplicates removed).
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

private:
    static int Index(Key k) { return static_cast<int>(k); }
    void Apply(const InputEvent& e);

    InputEvents pending_;
    std::vector<InputEvent> frame_;
    Vec2 position_;
    bool hasPointer_ = false;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    bool keyDown_[kKeyCount] = {};
    bool keyUp_[kKeyCount] = {};
    bool keyHeld_[kKeyCount] = {};
};

// What components ask about this frame's input: static queries of the current engine's
// InputState, so a component's per-frame hook needs no reference to the engine. Button 0 is the
// primary pointer; other buttons read false. Without a current engine everything reads false /
// zero.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vec2 mousePosition();
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
};

}  // namespace host
