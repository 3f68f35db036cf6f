#pragma once
// Button: runs its onClick listeners when it is clicked (pressed and released on it) while it
// is interactable. Its target graphic (by default the Graphic on the same object) is tinted to
// show the state: normalColor, pressedColor while held, disabledColor while not interactable.
// The tint multiplies the graphic's own colour and leaves `color` untouched.

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/ui/action_list.hpp"
#include "host/ui/pointer_events.hpp"

namespace host {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    ActionList onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // nullptr: the Graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Whether the button may take the focus when its dialog is opened from the keyboard (a
    // dialog's close cross leaves it to the dialog's first real control).
    bool takesOpeningFocus = true;

    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    // Runs onClick as a click would (if interactable and active); for scripts and tests.
    void Press();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTint();

    Handle<Graphic> target_;
    bool targetSet_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace host
