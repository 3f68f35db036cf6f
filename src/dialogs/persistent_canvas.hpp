#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"

class HUD;

namespace host {
class GameObject;
}

namespace dialogs {

// The screen canvas that survives every scene load, drawn above every scene's canvas (its
// sorting order is kSortingOrder; scenes draw theirs at 0). What must stay up across screens
// lives here: the orchestrator's dialogs and the ads.
//
//   PersistentCanvas* canvas = dialogs::PersistentCanvas::Get();
//   canvas->Dialogs()->Show(frame, true, {}, false, true);   // a frame built under DialogLayer()
//   host::GameObject::Create("BannerAd", canvas->AdLayer());  // an ad, above every dialog
//
// Its children, bottom to top:
//   "DialogLayer" - full screen; the stack Dialogs() with its dimming overlay (hidden while the
//                   stack is empty). Build the frames as children of this layer.
//   "AdLayer"     - full screen, above the dialogs and their overlay.
// The layers are plain elements: they take no presses themselves, so a screen under them is
// used as usual until something with a raycast target is shown on them. The stack is never the
// screen's stack (HUD::OfScreen), so `dump`'s "popups" keeps listing the screen's pop-ups only
// (dialogs/open_dialogs.hpp).
// Like every stack it dismisses its dismissable top frame when the back key is released.
class PersistentCanvas : public host::Component {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kName = "PersistentCanvas";

    // The running engine's surviving canvas; made on the first call (an object named kName,
    // marked to survive scene loads, with a host::Canvas at the 720 x 1280 reference size).
    static PersistentCanvas* Get();
    // The surviving canvas when one has been made, without making one.
    static PersistentCanvas* Existing();

    // The canvas's object, the root of everything on it.
    host::GameObject* Root() const;
    host::GameObject* DialogLayer() const { return dialogLayer_.get(); }
    HUD* Dialogs() const { return dialogs_.get(); }
    host::GameObject* AdLayer() const { return adLayer_.get(); }

private:
    void Build();

    host::Handle<host::GameObject> dialogLayer_;
    host::Handle<HUD> dialogs_;
    host::Handle<host::GameObject> adLayer_;
};

}  // namespace dialogs
