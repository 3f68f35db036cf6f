/*
 * Pointer down starts a routine that moves the scale from baseScale towards baseScale *
 * activeScale, and pointer up stops it and restores baseScale. Clicks take a separate path through
 * Click(). Start must capture baseScale before the first press.
 */
#include "play/ripple_button.hpp"

#include "host/game_object.hpp"
#include "host/time.hpp"
#include "menu/sound_base.hpp"

void RippleButton::Start() { baseScale = transform().localScale(); }

void RippleButton::OnEnable() { invoked = false; }

void RippleButton::OnPointerDown(const host::PointerEventData&) {
    if (!interactable) return;
    // Ends an earlier press first, so two routines never write the scale at once.
    StopRoutine(press_);
    press_ = StartRoutine(StartClick());
}

host::Routine RippleButton::StartClick() {
    float counter = 0.0f;
    while (true) {
        counter += host::Time::deltaTime();
        // Clamping stops a long frame from overshooting: 0.13 s of 0.1 s gives 1, not 1.3.
        const float t = host::Clamp01(counter / ZoomOutTime);
        transform().SetLocalScale(baseScale + (baseScale * activeScale - baseScale) * t);
        if (counter >= ZoomOutTime) co_return;
        co_await host::NextFrame{};
    }
}

void RippleButton::OnPointerUp(const host::PointerEventData&) {
    StopRoutine(press_);
    transform().SetLocalScale(baseScale);
}

void RippleButton::OnPointerClick(const host::PointerEventData&) { Click(); }

void RippleButton::Click() {
    if (!interactable || (invokeOnce && invoked)) return;
    if (playSoundClick) SoundBase::Play(&SoundBase::click);
    onClick.Invoke();
    invoked = true;
}
