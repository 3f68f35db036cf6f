/*
 * Works out afresh in each LateUpdate whether a pause is showing, and switches the cover image to
 * match, so nothing has to tell it when a pause opens or closes.
 */
#include "play/pause_cover.hpp"

#include "host/game_object.hpp"
#include "host/ui/image.hpp"
#include "play/game_scene.hpp"
#include "play/hud1.hpp"
#include "play/pause_popup.hpp"
#include "play/yes_no_popup.hpp"

namespace {
PauseCover* g_instance = nullptr;
}

PauseCover* PauseCover::Instance() { return g_instance; }

void PauseCover::Awake() { g_instance = this; }

void PauseCover::OnDestroy() {
    // Another cover may have registered since; its registration must survive this one's
    // destruction.
    if (g_instance == this) g_instance = nullptr;
}

bool PauseCover::ShouldCover() const {
    if (GameScene* owner = scene.get()) {
        host::GameObject* dialog = owner->pause.get();
        if (dialog && dialog->activeSelf()) return true;
    }
    if (HUD1* hud = stack.get()) {
        // Looks through the whole stack, so a pause pop-up beneath another frame still counts.
        for (IFrame* frame : hud->Frames())
            if (dynamic_cast<PausePopup*>(frame) || dynamic_cast<YesNoPopup*>(frame)) return true;
    }
    return false;
}

void PauseCover::LateUpdate() {
    covering_ = ShouldCover();
    if (host::Image* image = cover.get()) image->SetEnabled(covering_);
}
