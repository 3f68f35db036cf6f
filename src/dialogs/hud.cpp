/*
 * Keeps the pop-up frames in a vector with the top one last, and switches the overlay image and
 * its hole to match. Show pauses or dismisses the current frame, pushes the new one and registers
 * as its listener. The frame then reports back through OnShown, OnDismissed and OnResumed, which
 * unlock scrolling, move the hole and resume the frame below. Entries pair the frame pointer with
 * a handle, so those whose object is gone can be skipped or pruned.
 */
#include "dialogs/hud.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/ui/scroll_rect.hpp"
#include "dialogs/mono_frame.hpp"
#include "dialogs/super_image.hpp"

namespace {

host::GameObject* ObjectOf(IFrame* frame) {
    auto* component = dynamic_cast<host::Component*>(frame);
    return component ? component->gameObject() : nullptr;
}

void ForScrollAreas(IFrame* frame, bool enable, bool rewind) {
    host::GameObject* object = ObjectOf(frame);
    if (!object) return;
    for (host::ScrollRect* scroll : object->GetComponentsInChildren<host::ScrollRect>(true)) {
        scroll->SetEnabled(enable);
        if (rewind) scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

}  // namespace

HUD* HUD::OfScreen() {
    for (HUD* stack : host::FindObjectsOfType<HUD>(true))
        if (!stack->gameObject()->survivesSceneLoads()) return stack;
    return nullptr;
}

void HUD::Awake() {
    image = host::Handle<SuperImage>(GetComponent<SuperImage>());
    OnAwake();
}

void HUD::Update() {
    if (host::Input::GetKeyUp(host::Key::Back)) {
        IFrame* top = Current();
        if (top && top->Dismissable()) top->Dismiss(true);
    }
    OnUpdate();
}

void HUD::Prune() {
    std::erase_if(frames_, [](const Entry& e) { return !e.alive(); });
}

// Skips dead entries instead of erasing them, so it works on a const stack.
IFrame* HUD::Current() const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (it->alive()) return it->frame;
    return nullptr;
}

std::vector<IFrame*> HUD::Frames() const {
    std::vector<IFrame*> out;
    for (const Entry& e : frames_)
        if (e.alive()) out.push_back(e.frame);
    return out;
}

bool HUD::Contains(const IFrame* frame) const {
    return std::any_of(frames_.begin(), frames_.end(),
                       [frame](const Entry& e) { return e.alive() && e.frame == frame; });
}

void HUD::Push(IFrame* frame) {
    Entry e;
    e.frame = frame;
    if (auto* object = dynamic_cast<host::Object*>(frame)) e.life = host::Handle<host::Object>(object);
    frames_.push_back(std::move(e));
}

void HUD::PopTop() {
    Prune();
    if (!frames_.empty()) frames_.pop_back();
}

void HUD::SetOverlay(bool enabled) {
    if (SuperImage* overlay = image.get()) overlay->SetEnabled(enabled);
}

void HUD::ClearHole() {
    if (SuperImage* overlay = image.get()) overlay->UpdateVertices(nullptr, Margin4{});
}

void HUD::HoleOver(IFrame* frame) {
    SuperImage* overlay = image.get();
    if (!overlay) return;
    if (auto* mono = dynamic_cast<MonoFrame*>(frame))
        overlay->UpdateVertices(mono->solidZone.get(), mono->solidZoneMargin);
    else
        overlay->UpdateVertices(nullptr, Margin4{});
}

void HUD::Show(IFrame* frame, bool animated, const std::any& data, bool dismissCurrent, bool pauseCurrent) {
    if (!frame) {
        host::Log::Error("HUD.Show: no frame");
        return;
    }
    ForScrollAreas(frame, false, true);
    Prune();
    if (Contains(frame)) {
        host::Log::Error("Frame already shown");
        return;
    }
    IFrame* current = Current();
    // A top-only frame turns the new one away without an error, before the overlay changes.
    if (current && current->IsTopFrame()) return;
    SetOverlay(true);
    ClearHole();
    if (dismissCurrent && current && current->Dismissable()) {
        // The old frame is popped and detached before Dismiss, so its dismissal does not reach
        // OnDismissed, which would resume the frame below or switch the overlay off while the new
        // frame is arriving.
        PopTop();
        current->SetListener(nullptr);
        current->Dismiss(true);
    } else if (current && pauseCurrent) {
        current->Pause(true);
    }
    Push(frame);
    frame->SetListener(this);
    frame->Show(data, animated);
}

void HUD::OnShown(IFrame* frame) {
    // Show switched the scroll areas off; they come back here, without a second rewind.
    ForScrollAreas(frame, true, false);
    HoleOver(frame);
}

void HUD::OnDismissed(IFrame* frame) {
    frame->SetListener(nullptr);
    if (frame == Current()) PopTop();
    if (IFrame* next = Current()) {
        // The hole still fits the dismissed frame; OnResumed cuts the one for the next frame.
        ClearHole();
        next->Resume(true);
    } else {
        SetOverlay(false);
    }
}

void HUD::OnPaused(IFrame*) {}

void HUD::OnResumed(IFrame* frame) { HoleOver(frame); }

void HUD::Pop() {
    IFrame* top = Current();
    if (top && top->Dismissable()) top->Dismiss(true);
}

void HUD::DismissAllFrames() {
    Prune();
    while (!frames_.empty()) {
        IFrame* frame = frames_.back().frame;
        frames_.pop_back();
        // Detached first, so dismissing one frame does not resume the next through OnDismissed.
        // Pruning after each round keeps the entry at the back alive, even if the dismissal
        // destroyed other frames.
        frame->SetListener(nullptr);
        frame->Dismiss(false);
        Prune();
    }
    SetOverlay(false);
}
