#pragma once

#include "monetisation/rewards/reward_unlocks.hpp"

// The tile themes as what a reward unlocks: item number n is the theme at position n of the
// theme list, and the watch-to-unlock pop-up's record of item n (WatchToUnlockPopUp) goes with
// it, so what either unlocked counts for both.
class ThemeUnlocks final : public IRewardUnlocks {
public:
    // The one the game registers.
    static ThemeUnlocks& Shared();

    // Unlocks the theme at position `index` and its watch-to-unlock item together, and saves: a
    // reward is written before it is shown, so a crash from here on keeps the theme.
    void Unlock(int index) override;

    // Brings the themes and the watch-to-unlock items into agreement (each unlocked where the
    // other is); call once the theme list is loaded.
    static void Sync();
};
