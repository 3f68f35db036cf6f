#pragma once

#include <any>
#include <vector>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "dialogs/frame.hpp"

class SuperImage;

// A screen's pop-up stack (the play screen's HUD1, the home screen's dialogs, the surviving
// canvas's dialogs). Only the top frame is interactive; showing a frame over
// another pauses (hides) or dismisses the one below, and dismissing the top frame resumes the
// next. Behind the frames the overlay (the SuperImage on the same object) dims the game and
// leaves a hole over the top frame's solid zone; it is enabled while a frame is being shown or
// the stack is not empty. The back key, released, dismisses a dismissable top frame.
class HUD : public host::Component, public IFrameListener {
public:
    host::Handle<SuperImage> image;

    // The top frame, or nullptr when the stack is empty.
    IFrame* Current() const;
    // The frames from the bottom to the top (frames whose object is gone are left out).
    std::vector<IFrame*> Frames() const;
    int FrameCount() const { return static_cast<int>(Frames().size()); }
    bool Contains(const IFrame* frame) const;

    void Show(IFrame* frame, bool animated, const std::any& data, bool dismissCurrent, bool pauseCurrent);
    void Pop();
    void DismissAllFrames();

    void OnShown(IFrame* frame) override;
    void OnDismissed(IFrame* frame) override;
    void OnPaused(IFrame* frame) override;
    void OnResumed(IFrame* frame) override;

    void Awake() override;
    void Update() override;

    // The stack of the screen that is up: the first stack (active or not) on an object that
    // does not survive scene loads; nullptr when the screen has none. `dump`'s
    // "popups" and the headless runner read it; the surviving canvas's stack is never it.
    static HUD* OfScreen();

protected:
    virtual void OnAwake() {}
    virtual void OnUpdate() {}

private:
    struct Entry {
        IFrame* frame = nullptr;
        host::Handle<host::Object> life;
        bool alive() const { return static_cast<bool>(life); }
    };
    void Push(IFrame* frame);
    void PopTop();
    void Prune();
    void SetOverlay(bool enabled);
    void ClearHole();
    void HoleOver(IFrame* frame);

    std::vector<Entry> frames_;
};
