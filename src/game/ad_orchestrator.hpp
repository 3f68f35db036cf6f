#pragma once

#include <string>

#include "game/ad_types.hpp"

// What the screens may ask of the ad orchestrator (the waterfall reports to it through an
// interface of its own, monetisation/ads/ad_waterfall_listener.hpp).
// The contract sits in the game layer because the game manager is its lowest caller; the
// orchestrator itself (monetisation/) implements it.
//
// The orchestrator is created in the app's first scene and lives for the whole process; it
// registers itself with Register() when it is created. Until then instance() is null, and the
// screens of the game (the game manager, the board view, the home screen) test it and skip their
// call. A destroyed orchestrator unregisters itself, so instance() never dangles.
// Everything runs on the main thread.
class AdOrchestrator {
public:
    AdOrchestrator() = default;
    AdOrchestrator(const AdOrchestrator&) = delete;
    AdOrchestrator& operator=(const AdOrchestrator&) = delete;
    virtual ~AdOrchestrator();

    // The orchestrator of this process, or null while there is none.
    static AdOrchestrator* instance();

    // A page has become visible: banner rule, interstitial preload, retention pop-up checks.
    // `LvlNo` is looked up in the configuration's level lists; `score` is accepted and not used.
    virtual void RunActions(PageType CurrentPage, int LvlNo, int score) = 0;
    // A user action has happened: may show an interstitial.
    virtual void RunActions(Actiontype CurrentAction, int LvlNo, int score) = 0;
    // Shows a rewarded video; the callback learns whether it was watched to the reward.
    virtual void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) = 0;
    // Applies the banner rule of the current page (called when a banner has loaded).
    virtual void CheckNShowBannerAd() = 0;
    // Preloads the next rewarded video (called after one has closed).
    virtual void RequestRewardVideo() = 0;
    // Shows a short notice to the player.
    virtual void ShowToast(const std::string& msg) = 0;

    // The pending rewarded callback, at most one. The orchestrator alone takes and invokes it,
    // when its waterfall reports the video's outcome.
    RewardVideoCallback RewardSuccessEvent;

protected:
    // Makes this object the process's orchestrator (a later registration replaces an earlier one).
    void Register();
};
