#pragma once
// WatchToUnlockPopUp: offers one locked item at a time for a rewarded video, previews it, and
// congratulates after the unlock. Successive offers cycle through UnlockUpgradeIndexs, skipping
// unlocked items. Registered with the orchestrator's named pop-ups as "WatchToUnlockPopUp".
//
// An item number n is unlocked when "Sportbike_<n>" holds a non-zero int. What the numbers stand
// for is the game's: after a video unlocked one, the registered IRewardUnlocks unlocks it
// (monetisation/rewards/reward_unlocks.hpp; this game unlocks the tile theme of that number).

#include <string>
#include <vector>

#include "host/handle.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
}

class WatchToUnlockPopUp : public RewardPopUp, public INamedPopup {
public:
    static WatchToUnlockPopUp* instance();

    static constexpr const char* kItemKeyPrefix = "Sportbike_";
    static constexpr const char* kCurrentIndexKey = "CurrentUpgradeIndex";
    static constexpr const char* kSingleItemWatchKey = "UpgradeSingleItemWatch";
    static constexpr float kFadeInDelaySeconds = 2.0f;
    static constexpr float kFadeInSeconds = 2.0f;

    // Whether item `number` is unlocked, and unlocking it (the stored flag only).
    static bool IsItemUnlocked(int number);
    static void UnlockItem(int number);

    // --- designer fields ---
    host::Handle<host::GameObject> NoThanksBtn;
    host::Handle<host::GameObject> WatchTounlockPop;
    host::Handle<host::GameObject> CongratulationsPop;
    std::vector<host::Handle<host::GameObject>> AllUpgrades;  // one preview per position
    std::vector<int> UnlockUpgradeIndexs;                     // the item numbers on offer

    // The next Open shows the congratulation view (set by an unlock, for the rest of the run).
    bool IsShowUnlockedPop = false;
    // Position of the offered (or just unlocked) item in UnlockUpgradeIndexs.
    int SelectedUpgradeIndex = 0;

    void Open() override;
    void WatchToUnlockBtnClick();
    void ContinueBtnClick();
    void Close() override;

    // True when every item number on offer is unlocked (also for an empty list).
    bool IsAllUpgradesUnLocked() const;
    // The next position after the one stored under "CurrentUpgradeIndex" (wrapping) whose item
    // is locked; every position tried is stored. -1 when none is locked.
    int GetLockedUpgradeIndex();
    void ShowUpgrade();
    // Fades the decline label in.
    void FadeIn();

    void Awake() override;
    void OnDestroy() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;

private:
    host::GameObject* DeclineLabel() const;
    static void SetPreviewCamera(bool visible);
};
