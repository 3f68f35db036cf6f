#include "play/pause_dialog.hpp"

#include "host/game_object.hpp"
#include "play/game_scene.hpp"
#include "play/hud1.hpp"
#include "play/yes_no_popup.hpp"

void PauseDialog::Continue() {
    if (GameScene* owner = scene.get()) owner->OnResumeClick(gameObject());
}

void PauseDialog::OnCloseButtonClicked() { Continue(); }

void PauseDialog::OnRestartClick() {
    // The confirmation is a pop-up of the stack, below this dialog: close this first.
    Continue();
    HUD1* hud = HUD1::Instance();
    if (!hud) return;
    for (IFrame* frame : hud->Frames())
        if (dynamic_cast<YesNoPopup*>(frame)) return;
    if (PausePopup* popup = hud->pausePopup.get()) popup->OnRestartClick();
}
