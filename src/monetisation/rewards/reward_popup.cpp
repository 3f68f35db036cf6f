/*
 * Keeps a reward pop-up's own open flag in step with the dialog stack and supplies the animations,
 * toast and video request its subclasses share. ShowPopUp and HidePopUp use the stack when there
 * is one and otherwise just switch the object on or off. A dismissal from outside is turned into
 * the subclass's Close, which is expected to end in HidePopUp.
 */
#include "monetisation/rewards/reward_popup.hpp"

#include <utility>

#include "dialogs/hud.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "game/ad_orchestrator.hpp"
#include "game/game_sounds.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/tween.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace {
constexpr float kSlideSeconds = 0.4f;
constexpr float kGrowSeconds = 0.5f;
}  // namespace

void RewardPopUp::Awake() { gameObject()->SetActive(false); }

void RewardPopUp::ShowPopUp() {
    HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs();
    if (!open_ && stack && !stack->Contains(this)) {
        stack->Show(this, false, {}, false, true);
        // A top-only frame refuses anything over it: then the pop-up is not up.
        if (!stack->Contains(this)) {
            host::Log::Warning(gameObject()->name() + " could not open over the dialog on top");
            return;
        }
    } else if (!stack) {
        gameObject()->SetActive(true);
    }
    // Reached also when the frame was already up, so a second call changes nothing on the stack.
    open_ = true;
}

void RewardPopUp::HidePopUp() {
    // Cleared first: a Dismiss arriving from here on goes straight to the base class instead of
    // running Close again.
    open_ = false;
    HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs();
    if (stack && stack->Contains(this))
        MonoFrame::Dismiss(false);
    else
        gameObject()->SetActive(false);
}

void RewardPopUp::Dismiss(bool /*animated*/) {
    // HidePopUp takes the frame off the stack without coming back here.
    if (!open_) {
        MonoFrame::Dismiss(false);
        return;
    }
    Close();
    // Covers a Close that did not call HidePopUp; after one that did, the flag is already false.
    if (open_) HidePopUp();
}

std::string RewardPopUp::CoinsToast(int coins) {
    const AdManager* manager = AdManager::instance();
    // Without a manager the bonus counts as 0. With a bonus of 100, 50 coins are announced as 150.
    const int bonus = manager ? manager->RewardToWatchAnotherVideo : 0;
    return std::to_string(bonus + coins) + " coins added successfully";
}

void RewardPopUp::SlideIn(host::GameObject* panel, host::Vec3 from, host::Vec3 to) {
    if (!panel) return;
    host::Tween::Cancel(panel);
    panel->transform().SetLocalPosition(to);
    // The start is an offset from the target: with a target of zero and an offset of 1000 in y,
    // the panel comes from y = 1000.
    host::Tween::MoveLocal(panel, to, kSlideSeconds).SetFrom(to + from).SetEase(host::Ease::spring);
}

void RewardPopUp::GrowIn(host::GameObject* element, float delay) {
    if (!element) return;
    host::Tween::Cancel(element);
    // Zeroed at once, so the element does not stand at full size while the delay runs.
    element->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    host::Tween::Scale(element, {1.0f, 1.0f, 1.0f}, kGrowSeconds)
        .SetFrom(host::Vec3{0.0f, 0.0f, 1.0f})
        .SetDelay(delay)
        .SetEase(host::Ease::spring);
}

void RewardPopUp::ToastCoins(int coins) {
    IGameSounds::Play(GameSound::coins);
    if (AdOrchestrator* ads = AdOrchestrator::instance())
        ads->ShowToast(CoinsToast(coins));
    else
        host::Log::Warning("no ad orchestrator to show the toast \"" + CoinsToast(coins) + "\"");
}

void RewardPopUp::PreloadVideo() {
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RequestRewardVideo();
}

void RewardPopUp::AskForVideo(RewardVideoCallback onResult) {
    AdOrchestrator* ads = AdOrchestrator::instance();
    if (!ads) {
        host::Log::Warning("no ad orchestrator: no rewarded video");
        return;
    }
    // The result may come after the pop-up is gone. The handle is tested first, because the
    // subclasses' callbacks use their own this pointer.
    host::Handle<host::Object> self(this);
    ads->ShowRewardVideoWithCallback([self, onResult = std::move(onResult)](bool watched) {
        if (self) onResult(watched);
    });
}
