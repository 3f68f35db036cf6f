/*
 * Keeps an interactable and a pressed flag, and after each change of either applies the tint they
 * select to the target graphic.
 */
#include "host/ui/button.hpp"

#include "host/game_object.hpp"
#include "host/ui/graphic.hpp"

namespace host {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

Graphic* Button::targetGraphic() const {
    // A chosen target whose handle yields null gives null here, without falling back to the
    // object's own Graphic.
    if (targetSet_) return target_.get();
    return GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* g) {
    // ApplyTint reaches only the current target, so the old one must be set back to white before
    // the switch.
    if (Graphic* old = targetGraphic(); old && old != g) old->SetTint(Color::White());
    target_ = Handle<Graphic>(g);
    targetSet_ = g != nullptr;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    g->SetTint(!interactable_ ? disabledColor : (pressed_ ? pressedColor : normalColor));
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

}  // namespace host
