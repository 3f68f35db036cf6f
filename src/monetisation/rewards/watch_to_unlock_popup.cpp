/*
 * Offers one locked item at a time for a rewarded video, then shows the same pop-up again with
 * congratulations. Open picks the view by IsShowUnlockedPop: the offer view selects the next
 * locked item, while the congratulations view keeps the selection. The unlocks and the position
 * last offered are kept in the preference store, so the offers carry on from there in the next
 * run. SelectedUpgradeIndex is a position in the lists, not an item number.
 */
#include "monetisation/rewards/watch_to_unlock_popup.hpp"

#include "host/colorable.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/tween.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/reward_unlocks.hpp"

namespace {
host::Handle<WatchToUnlockPopUp> g_instance;
constexpr float kSlideFromAbove = 1000.0f;

std::string ItemKey(int number) { return WatchToUnlockPopUp::kItemKeyPrefix + std::to_string(number); }
}  // namespace

WatchToUnlockPopUp* WatchToUnlockPopUp::instance() { return g_instance.get(); }

bool WatchToUnlockPopUp::IsItemUnlocked(int number) { return host::Prefs::GetInt(ItemKey(number), 0) != 0; }

// Only sets the value; the video callback saves the store after calling this.
void WatchToUnlockPopUp::UnlockItem(int number) { host::Prefs::SetInt(ItemKey(number), 1); }

void WatchToUnlockPopUp::Awake() {
    g_instance = host::Handle<WatchToUnlockPopUp>(this);
    IsShowUnlockedPop = false;
    named_popups::Register(named_popups::kWatchToUnlockPopUp, this);
    RewardPopUp::Awake();
}

void WatchToUnlockPopUp::OnDestroy() {
    named_popups::Unregister(named_popups::kWatchToUnlockPopUp, this);
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void WatchToUnlockPopUp::RegisterMethods(host::MethodTable& table) {
    RewardPopUp::RegisterMethods(table);
    // Invoke and CancelInvoke find the method by this text, so it must match the name they are
    // given.
    table.Add<void()>("FadeIn", [this] { FadeIn(); });
}

// An empty list counts as all unlocked, so Open then offers nothing.
bool WatchToUnlockPopUp::IsAllUpgradesUnLocked() const {
    for (int number : UnlockUpgradeIndexs)
        if (!IsItemUnlocked(number)) return false;
    return true;
}

// Finds the next locked item after the one offered last and returns its position, or -1 when there
// is none.
int WatchToUnlockPopUp::GetLockedUpgradeIndex() {
    const int count = static_cast<int>(UnlockUpgradeIndexs.size());
    if (count == 0) return -1;
    int position = host::Prefs::GetInt(kCurrentIndexKey, -1);
    // One round through the list at most: with every item unlocked there is nothing to offer. A
    // stored position outside the list (the top of a stored integer included) starts again at 0.
    for (int tried = 0; tried < count; ++tried) {
        // With three items, a stored -1, 2 or 7 leads to 0, and a stored 0 to 1. Comparing before
        // adding keeps the largest integer from overflowing.
        position = position < 0 || position >= count - 1 ? 0 : position + 1;
        // Stored at each try, so the next search begins after the item offered here, even if the
        // player declined it.
        host::Prefs::SetInt(kCurrentIndexKey, position);
        if (!IsItemUnlocked(UnlockUpgradeIndexs[static_cast<std::size_t>(position)])) return position;
    }
    return -1;
}

void WatchToUnlockPopUp::SetPreviewCamera(bool visible) {
    const AdManager* manager = AdManager::instance();
    if (host::GameObject* camera = manager ? manager->Upgrades_N_Camera.get() : nullptr) camera->SetActive(visible);
}

void WatchToUnlockPopUp::ShowUpgrade() {
    SetPreviewCamera(true);
    // The same position indexes the previews here and the item numbers in the video callback, so
    // both lists must keep the same order. The check also catches the -1 of a search that found
    // nothing.
    if (SelectedUpgradeIndex < 0 || static_cast<std::size_t>(SelectedUpgradeIndex) >= AllUpgrades.size()) {
        host::Log::Error("WatchToUnlockPopUp: no preview for position " + std::to_string(SelectedUpgradeIndex));
        return;
    }
    if (host::GameObject* preview = AllUpgrades[static_cast<std::size_t>(SelectedUpgradeIndex)].get())
        preview->SetActive(true);
}

host::GameObject* WatchToUnlockPopUp::DeclineLabel() const {
    host::GameObject* button = NoThanksBtn.get();
    if (!button || button->transform().childCount() == 0) return nullptr;
    return &button->transform().GetChild(0)->gameObject();
}

void WatchToUnlockPopUp::FadeIn() {
    if (host::GameObject* label = DeclineLabel())
        host::Tween::Alpha(label, 1.0f, kFadeInSeconds).SetFrom(0.0f).SetEase(host::Ease::linear);
}

void WatchToUnlockPopUp::Open() {
    // Unlocking the last item makes the first test true, yet its congratulations must still show;
    // the flag lets that call through.
    if (IsAllUpgradesUnLocked() && !IsShowUnlockedPop) return;
    ShowPopUp();
    PreloadVideo();
    for (auto* view : {WatchTounlockPop.get(), CongratulationsPop.get()})
        if (view) view->SetActive(false);
    // Hides the preview of an earlier offer, so that only the selected one is seen.
    for (const auto& preview : AllUpgrades)
        if (preview) preview->SetActive(false);
    if (IsShowUnlockedPop) {
        host::Prefs::SetInt(kSingleItemWatchKey, 1);
        host::Prefs::Save();
        if (host::GameObject* view = CongratulationsPop.get()) view->SetActive(true);
        ShowUpgrade();
    } else {
        if (host::GameObject* view = WatchTounlockPop.get()) view->SetActive(true);
        SelectedUpgradeIndex = GetLockedUpgradeIndex();
        ShowUpgrade();
        GrowIn(NoThanksBtn.get(), 0.5f);
    }
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f});
    // The decline label starts fully transparent and is faded in later by the delayed FadeIn. An
    // earlier fade is cancelled first, as it would go on raising the alpha set here.
    if (host::GameObject* label = DeclineLabel()) {
        host::Tween::Cancel(label);
        for (host::IColorable* part : label->GetComponents<host::IColorable>()) {
            host::Color c = part->color();
            c.a = 0.0f;
            part->SetColor(c);
        }
    }
    // Opening again for the congratulations may find a call still pending; dropping it leaves a
    // single fade, timed from this opening.
    CancelInvoke("FadeIn");
    Invoke("FadeIn", kFadeInDelaySeconds);
}

void WatchToUnlockPopUp::WatchToUnlockBtnClick() {
    host::Log::Info("---- MenuWatchVideo Click");
    AskForVideo([this](bool watched) {
        if (!watched) return;
        if (SelectedUpgradeIndex < 0 || static_cast<std::size_t>(SelectedUpgradeIndex) >= UnlockUpgradeIndexs.size())
            return;
        const int number = UnlockUpgradeIndexs[static_cast<std::size_t>(SelectedUpgradeIndex)];
        UnlockItem(number);
        // Set before Open runs below, which would otherwise choose another item and show the offer
        // view.
        IsShowUnlockedPop = true;
        if (IRewardUnlocks* unlocks = IRewardUnlocks::instance()) unlocks->Unlock(number);
        // Written before the congratulations show: a crash from here on keeps the unlock.
        host::Prefs::Save();
        // The pop-up is normally still up here, so ShowPopUp leaves the stack alone and just the
        // view inside changes.
        Open();
    });
}

void WatchToUnlockPopUp::ContinueBtnClick() { Close(); }

void WatchToUnlockPopUp::Close() {
    // Keeps a fade still waiting from starting after the pop-up has closed.
    CancelInvoke("FadeIn");
    SetPreviewCamera(false);
    HidePopUp();
}
