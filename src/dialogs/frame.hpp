#pragma once

#include <any>

// A pop-up frame of a screen's stack (HUD). Only the top frame is interactive; a frame
// shown over another either pauses (hides) it or dismisses it.
class IFrameListener;

class IFrame {
public:
    virtual ~IFrame() = default;
    // Whether the back key and HUD::Pop may dismiss the frame.
    virtual bool Dismissable() const = 0;
    virtual void SetDismissable(bool dismissable) = 0;
    // While a top-only frame is on top, nothing may be shown over it.
    virtual bool IsTopFrame() const = 0;
    virtual void SetIsTopFrame(bool isTopFrame) = 0;
    virtual void Show(const std::any& data, bool animated) = 0;
    virtual void Dismiss(bool animated) = 0;
    // A paused frame is hidden but stays on the stack.
    virtual void Pause(bool animated) = 0;
    virtual void Resume(bool animated) = 0;
    virtual IFrameListener* Listener() const = 0;
    virtual void SetListener(IFrameListener* listener) = 0;
};

// Told about a frame's show, dismiss, pause and resume (the stack listens to its frames).
class IFrameListener {
public:
    virtual ~IFrameListener() = default;
    virtual void OnShown(IFrame* frame) = 0;
    virtual void OnDismissed(IFrame* frame) = 0;
    virtual void OnPaused(IFrame* frame) = 0;
    virtual void OnResumed(IFrame* frame) = 0;
};
