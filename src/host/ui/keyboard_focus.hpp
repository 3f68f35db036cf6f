#pragma once
// Keyboard focus of the screen UI: Tab and the arrow keys move a visible focus ring between the
// buttons a click could reach now, and Enter or Space presses the focused one. The engine runs it
// once a frame right after the pointer events are delivered, before Start/Update, and a key it
// acted on is taken from the frame's input (InputState::ConsumeKeyDown), so one press does one
// thing.
//
// Reachable: an active, interactable button with a size on screen whose centre is not covered by
// another element (a dialog's dimming layer covers everything under it, so only the dialog's
// buttons are reachable while it is up).
//
// The world may take the arrow keys (the board's cursor): it registers a question, asked at each
// arrow press, whether it takes them now. While it does, the arrows go to the world as long as
// no button has the focus, and an arrow with no button in its direction hands the focus back to
// the world. Otherwise an arrow (or Tab) gives the focus to the first reachable button. When the focused button stops
// being reachable (a dialog opened over it), the focus moves to the first reachable button.

#include <functional>
#include <vector>

namespace host {

class Button;
class Component;
class Engine;

class KeyboardFocus {
public:
    // The focused button, or nullptr.
    static Button* Focused();
    // Gives the focus to `button` (nullptr clears it).
    static void SetFocused(Button* button);
    // `takesArrows` answers whether the world takes the arrow keys now; it is asked while `owner`
    // lives. One world at a time: a later call replaces the earlier one.
    static void SetWorldArrows(Component* owner, std::function<bool()> takesArrows);
    // The buttons a click could reach now, in reading order (top to bottom, then left to right).
    static std::vector<Button*> Reachable();

    // Frame step, after the pointer events.
    static void Dispatch(Engine& engine);
};

}  // namespace host
