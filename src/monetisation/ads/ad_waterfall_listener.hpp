#pragma once
// What the waterfall (AdController) reports to the orchestrator that drives it, so that the
// waterfall never reaches up for the orchestrator itself. The orchestrator hands itself to its
// controller (AdController::listener) and takes itself back before it goes; without a listener
// the reports go nowhere. Main thread only. The outcomes come from the network's events; only
// Show_NextPossible_RewardAd with no video ready gives its notice inside the call.

#include <string>

class AdWaterfallListener {
public:
    virtual ~AdWaterfallListener() = default;
    // A rewarded showing has its outcome: `rewarded` tells whether it was watched to the reward.
    // The listener owns the pending rewarded callback: it takes it and invokes it, at most once.
    // An error the callback raises reaches the waterfall, which logs it.
    virtual void VideoWatchedSuccessfully(bool isRewarded) = 0;
    // A rewarded showing was closed before its reward (reported the frame after its close): the
    // pending callback stays pending and is not invoked.
    virtual void VideoClosedEarly() = 0;
    // A banner has loaded: the current page's banner rule decides whether it shows.
    virtual void CheckNShowBannerAd() = 0;
    // A rewarded video has closed and videos are preloaded: load the next one.
    virtual void RequestRewardVideo() = 0;
    // A short notice for the player (no rewarded video to be had).
    virtual void ShowToast(const std::string& msg) = 0;
};
