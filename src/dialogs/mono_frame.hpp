#pragma once

#include <any>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/routine.hpp"
#include "dialogs/frame.hpp"

namespace host {
class RectTransform;
}

// Four floats (x, y, z, w): the solid zone margin is x from the left, y from the top, z from the
// right and w from the bottom.
struct Margin4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    constexpr bool operator==(const Margin4&) const = default;
};

// The base of the pop-ups of every stack: a screen element that shows, hides, pauses and
// resumes itself and reports each change to its listener (the stack). With `animated` the
// report runs in the first step of a short routine that then waits one frame.
class MonoFrame : public host::Component, public IFrame {
public:
    // --- designer fields ---
    host::Handle<host::RectTransform> solidZone;  // the part the overlay leaves clear
    Margin4 solidZoneMargin;                      // inset of the hole inside solidZone
    bool dismissable = true;
    bool isTopFrame = false;

    bool Dismissable() const override { return dismissable; }
    void SetDismissable(bool value) override { dismissable = value; }
    bool IsTopFrame() const override { return isTopFrame; }
    void SetIsTopFrame(bool value) override { isTopFrame = value; }
    IFrameListener* Listener() const override;
    void SetListener(IFrameListener* listener) override;

    // Activates the frame's object, then reports OnShown. `data` is not used here.
    void Show(const std::any& data, bool animated) override;
    // Deactivates and reports OnDismissed (animated: the report first).
    void Dismiss(bool animated) override;
    // As Dismiss, reporting OnPaused.
    void Pause(bool animated) override;
    // Nothing when the object is already active; otherwise activates it and reports OnResumed.
    void Resume(bool animated) override;
    // Close control: Dismiss(true).
    virtual void OnCloseButtonClicked();

private:
    enum class Report { Shown, Dismissed, Paused, Resumed };
    void Tell(Report report);
    host::Routine ReportThenWait(Report report, bool deactivateAfter);
    // Dismiss and Pause: deactivates and reports `report` (animated: the report first).
    void Hide(Report report, bool animated);

    IFrameListener* listener_ = nullptr;
    host::Handle<host::Object> listenerLife_;  // set when the listener is a host object
    bool listenerTracked_ = false;
};
