#pragma once
// The reward pop-ups of the app as the designer lays them out, on the canvas that survives
// scene loads: DailyGiftPage, OfflineEarningsPage, WelcomeGiftPage, CoinsAddedPopUp,
// GiftBoxPopUp and WatchToUnlockPopUp (each object named after its class), with the home
// screen's gift offers (HomeGiftOffers). The first scene builds them after the orchestrator.
//
// Watch to unlock offers the locked tile themes: item number n is the theme at position n of
// the theme list, and an unlock there unlocks the theme (play/theme_unlocks.hpp, registered
// here). The control names are listed in README.md.

namespace app_rewards {

// The coins of the welcome gift.
inline constexpr int kWelcomeGiftCoins = 500;

void BuildRewardPopUps();

}  // namespace app_rewards
