#pragma once

#include "host/component.hpp"
#include "host/math.hpp"
#include "host/routine.hpp"
#include "host/ui/action_list.hpp"
#include "host/ui/pointer_events.hpp"

// Enlarges its button to activeScale while it is pressed (over 0.1 s) and snaps back on
// release; a click plays the click sound and runs `onClick` (with invokeOnce: only the first
// click per showing of the element).
class RippleButton : public host::Component,
                     public host::IPointerDownHandler,
                     public host::IPointerUpHandler,
                     public host::IPointerClickHandler {
public:
    static constexpr float ZoomOutTime = 0.1f;
    static constexpr float ZoomInTime = 0.1f;

    bool invokeOnce = false;
    float activeScale = 1.2f;
    bool interactable = true;
    bool playSoundClick = true;
    host::ActionList onClick;
    bool invoked = false;
    host::Vec3 baseScale{1.0f, 1.0f, 1.0f};

    void Start() override;
    void OnEnable() override;
    void ResetInvokeState() { invoked = false; }

    void OnPointerDown(const host::PointerEventData& data) override;
    void OnPointerUp(const host::PointerEventData& data) override;
    void OnPointerClick(const host::PointerEventData& data) override;
    // What a click does, for callers without pointer data.
    void Click();

    host::Routine StartClick();

private:
    host::RoutineHandle press_;
};
