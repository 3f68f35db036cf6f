/*
 * Asks for confirmation before the app quits, driven by a check of the back key in each frame.
 * Start hides the three dialog variants and stops their frames from being dismissed in the
 * ordinary way. From then on Update opens the plain variant through ShowVariant, and HideAll takes
 * down whichever is up. isNativeExtiOpened links the steps: ShowVariant sets it, HideAll clears
 * it, and Update checks it against what is really on screen before trusting it.
 */
#include "monetisation/social/exit_popup.hpp"

#include "dialogs/hud.hpp"
#include "dialogs/mono_frame.hpp"
#include "dialogs/open_dialogs.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/scene.hpp"
#include "host/ui/image.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace {
host::Handle<ExitPopUp> g_instance;

MonoFrame* FrameOf(host::GameObject* object) { return object ? object->GetComponent<MonoFrame>() : nullptr; }
}  // namespace

ExitPopUp* ExitPopUp::instance() { return g_instance.get(); }

void ExitPopUp::Awake() { g_instance = host::Handle<ExitPopUp>(this); }

void ExitPopUp::Start() {
    // Update acts on the press of the back key. If its release could dismiss the frame as well,
    // one tap would open the dialog and close it again.
    for (const auto& variant : {PopUp_Ad_Landscape, PopUp_Ad_Portrait, PopUp_NoAd}) {
        if (MonoFrame* frame = FrameOf(variant.get())) frame->SetDismissable(false);
        if (variant) variant->SetActive(false);
    }
    SetExitAdTexture();
}

void ExitPopUp::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
}

void ExitPopUp::Update() {
    // A variant taken off the stack from outside (a scene change, a stack cleared) is closed.
    if (isNativeExtiOpened && !AnyVariantUp()) HideAll();
    // The check above has to come before the key is read. With a flag left true after a scene
    // change, the press would take the hide branch and the player would have to press again to see
    // the dialog.
    if (!host::Input::GetKeyDown(host::Key::Back)) return;
    if (isNativeExtiOpened) {
        HideAll();
    } else if (dialogs::HomeIsFree(homeSceneName)) {
        // Takes down a variant that is active while the flag is false, so the plain one comes up
        // alone.
        HideAll();
        ShowVariant(PopUp_NoAd.get());
    }
}

bool ExitPopUp::AnyVariantUp() const {
    HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs();
    for (const auto& variant : {PopUp_Ad_Landscape, PopUp_Ad_Portrait, PopUp_NoAd}) {
        if (!variant) continue;
        MonoFrame* frame = FrameOf(variant.get());
        // Either sign is enough: a frame held by the stack counts even while its object is
        // inactive. Without a stack or a frame, the active state alone decides.
        if (variant->activeSelf() || (stack && frame && stack->Contains(frame))) return true;
    }
    return false;
}

// A null variant returns before the flag is set, so the dialog is not taken for open when there is
// nothing to show.
void ExitPopUp::ShowVariant(host::GameObject* variant) {
    if (!variant) return;
    variant->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs();
    MonoFrame* frame = FrameOf(variant);
    if (stack && frame)
        stack->Show(frame, false, {}, false, true);
    else
        variant->SetActive(true);
    isNativeExtiOpened = true;
}

// Works from any state, including with nothing open. A variant on the stack goes through Dismiss,
// because deactivating its object alone would leave the frame on the stack and AnyVariantUp would
// still count it.
void ExitPopUp::HideAll() {
    HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs();
    for (const auto& variant : {PopUp_Ad_Landscape, PopUp_Ad_Portrait, PopUp_NoAd}) {
        if (!variant) continue;
        MonoFrame* frame = FrameOf(variant.get());
        if (stack && frame && stack->Contains(frame))
            frame->Dismiss(false);
        else
            variant->SetActive(false);
    }
    isNativeExtiOpened = false;
}

void ExitPopUp::NoClick() { HideAll(); }

void ExitPopUp::YesClick() {
    host::Log::Info("ExitPopUp: leaving the app");
    host::Prefs::Save();
    host::Platform().Quit();
}

void ExitPopUp::ExitAdClick() {
    const AdManager* manager = AdManager::instance();
    if (!manager || manager->M_Ad_Configs.ExitAdLinkTo.empty()) return;
    host::Log::Info("ExitadLink=" + manager->M_Ad_Configs.ExitAdLinkTo);
    host::Platform().OpenURL(manager->M_Ad_Configs.ExitAdLinkTo);
}

// Uses the picture the manager holds at the time of the call. Start calls this once, so a picture
// set later needs another call to appear.
void ExitPopUp::SetExitAdTexture() {
    const AdManager* manager = AdManager::instance();
    if (!manager || manager->M_Ad_Configs.IsAdsOn != 1) return;
    host::Image* target = manager->b_IslandScape ? ExitAdImg_L.get() : ExitAdImg_P.get();
    if (target) target->SetSprite(manager->ExitAdTexture);
}
