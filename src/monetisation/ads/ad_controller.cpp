/*
 * Requests, shows and releases up to one interstitial, one rewarded and one banner ad through the
 * ad network. A request creates the ad, subscribes handlers and loads it; a failed load clears the
 * request flag and goes to the matching Request_NextPossible method, which may try again until a
 * counter reaches its limit. Network events arrive in the On... methods, which pass what matters
 * to the listener. Start clears the flags, so requests belong after it. OnDestroy must run before
 * the controller goes away, because the handlers hold its address.
 */
#include "monetisation/ads/ad_controller.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "host/log.hpp"
#include "host/time.hpp"
#include "monetisation/ads/ad_configs.hpp"

using ad_network::AdError;
using ad_network::AdEvents;
using ad_network::AdFormat;
using ad_network::kNoAd;
using host::Log;

namespace {
AdController* g_instance = nullptr;
constexpr const char* kRewardNotAvailable = "Reward Ad not available at this time";
}  // namespace

AdController* AdController::Instance() { return g_instance; }

void AdController::Awake() { g_instance = this; }

// Resets flags only: ad handles, loop counters and RewardCheckCount keep their values. The
// LoopRequestTest flags go off too, so a test has to set them after Start or Init.
void AdController::ClearFlags() {
    IsShowingIronsourceBannerAd = false;
    IsShowingAdmobBannerAd = false;
    IsIronsourceBannerAdLoaded = false;
    IsAdmobBannerAdLoaded = false;
    IsInterstitialAdRequested = false;
    IsRewardAdRequested = false;
    IsBannerAdRequested = false;
    IsVideoRewarded = false;
    InterstitalLoopRequestTest = false;
    RewardedLoopRequestTest = false;
    BannerLoopRequestTest = false;
}

void AdController::Init() { ClearFlags(); }

void AdController::Start() {
    ClearFlags();
    if (!network) return;
    network->SetTestDeviceIds({"SIMULATOR"});
    network->Initialize([] { Log::Info("IIIIIIIIIIIII Admob Init Complete"); });
}

// Settles a video that closed before its reward event came, waiting for a later frame so that a
// reward just behind the close still counts. Closed in frame 100 with RewardCheckCount at 1,
// nothing happens in frame 100; in frame 101 the listener gets VideoClosedEarly, unless the count
// has reached 2. The -1 makes this happen once per close.
void AdController::Update() {
    if (closedUnrewardedFrame_ < 0 || host::Time::frameCount() <= closedUnrewardedFrame_) return;
    closedUnrewardedFrame_ = -1;
    if (RewardCheckCount >= 2) return;
    // Closed early: the waiting callback is not invoked (no reward); the listener logs the outcome
    // as for every video a reward waited on.
    if (listener) listener->VideoClosedEarly();
}

void AdController::OnDestroy() {
    interstitialShowing_ = rewardedShowing_ = false;
    Log::Info("AdController destroyed: releasing its ads");
    DestroyAdmobBannerAd();
    // The other two ads hold handlers that point at this controller: release them too.
    ReleaseAd(AdmobInterstitialAd);
    ReleaseAd(AdmobRewardedAd);
    // Another controller may have registered itself in its own Awake since; that one must stay.
    if (g_instance == this) g_instance = nullptr;
}

// Leaves the handle at kNoAd, so releasing twice does nothing. Without a network the handle is
// simply forgotten.
void AdController::ReleaseAd(ad_network::AdHandle& ad) {
    if (ad != kNoAd && network) network->Destroy(ad);
    ad = kNoAd;
}

// True also means that network is not null, which ShowAdmobInterstitial relies on.
bool AdController::InterstitialReady() const {
    return network && AdmobInterstitialAd != kNoAd && network->IsLoaded(AdmobInterstitialAd);
}

bool AdController::RewardedReady() const {
    return network && AdmobRewardedAd != kNoAd && network->IsLoaded(AdmobRewardedAd);
}

bool AdController::IsInterstitialLoaded() const { return InterstitialReady(); }

// The order of the tests matters: a request flag stays set after its load has finished, so
// "loaded" must be tested before "loading" or a ready ad would be reported as still loading.
std::string_view AdController::FormatState(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            if (interstitialShowing_) return "showing";
            if (InterstitialReady()) return "loaded";
            return IsInterstitialAdRequested ? "loading" : "none";
        case AdFormat::Rewarded:
            if (rewardedShowing_) return "showing";
            if (RewardedReady()) return "loaded";
            return IsRewardAdRequested ? "loading" : "none";
        case AdFormat::Banner:
            if (IsShowingAdmobBannerAd) return "showing";
            if (IsAdmobBannerAdLoaded) return "loaded";
            return IsBannerAdRequested ? "loading" : "none";
    }
    return "none";
}
bool AdController::IsRewardedLoaded() const { return RewardedReady(); }

// Looks at the type after current, wrapping at the end; a current that is not listed leads to the
// first. With {Admob} alone, index 0 steps to 1, wraps to 0 and gives true, so the same network is
// tried again.
bool AdController::NextIsAdmob(const std::vector<AdType>& order, AdType current) {
    if (order.empty()) return false;
    auto it = std::find(order.begin(), order.end(), current);
    std::size_t next = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin()) + 1;
    if (next >= order.size()) next = 0;
    return order[next] == AdType::Admob;
}

// ---- interstitial -----------------------------------------------------------------------

void AdController::RequestAdmobInterstitial() {
    if (IsInterstitialAdRequested || InterstitialReady()) {
        Log::Info("IIIIIIIIIIIIII Admob Ad Ready Already(interstitial) so returning");
        return;
    }
    // Acts out a failed load without touching the network. The two methods call each other and the
    // counter ends it: from 0, with a limit of 2 and only Admob in the order, this branch runs
    // twice.
    if (InterstitalLoopRequestTest) {
        CurrentInterstitialAdType_Request = AdType::Admob;
        IsInterstitialAdRequested = false;
        ++RequestInterstitialLoopCheckCount;
        Request_NextPossible_InterstitialAd();
        return;
    }
    // Tested before the flag is set, since a flag left on with no load behind it would block later
    // requests.
    if (!network) {
        Log::Info("IIIIIIIIIIIIII RequestAdmobInterstitial: no ad network");
        return;
    }
    // A failed load leaves its handle in place, so the old ad is destroyed here before the handle
    // is overwritten.
    ReleaseAd(AdmobInterstitialAd);
    // Flag, counter and handlers are all in place before Load, so an event raised during that call
    // finds the right state.
    IsInterstitialAdRequested = true;
    CurrentInterstitialAdType_Request = AdType::Admob;
    ++RequestInterstitialLoopCheckCount;
    AdmobInterstitialAd = network->Create(AdFormat::Interstitial, AdmobInterstialID);
    AdEvents events;
    events.loaded = [this] { OnInterstitialLoaded(); };
    events.failedToLoad = [this](const AdError& e) { OnInterstitialFailed(e); };
    events.opening = [this] { OnInterstitialOpening(); };
    events.closed = [this] { OnInterstitialClosed(); };
    network->Subscribe(AdmobInterstitialAd, std::move(events));
    network->Load(AdmobInterstitialAd);
}

void AdController::Request_NextPossible_InterstitialAd() {
    // No method here sets the counter back, so at the limit failures are no longer retried for as
    // long as it stays there.
    if (RequestInterstitialLoopCheckCount >= possibleInterstitialRequestTypeCount) {
        Log::Info("IIIIIIIIIIIIII Request_NextPossible_InterstitialAd Loop Check Finished");
        return;
    }
    if (NextIsAdmob(Interstital_Pref_Order, CurrentInterstitialAdType_Request)) RequestAdmobInterstitial();
}

void AdController::OnInterstitialLoaded() { Log::Info("IIIIIIIIIIIIII HandleOnAdLoaded event received"); }

void AdController::OnInterstitialFailed(const AdError& error) {
    Log::Info("IIIIIIIIIIIIII HandleFailedToReceiveAd event received with message: " + error.message);
    // Cleared before moving on, because RequestAdmobInterstitial returns at once while it is set.
    IsInterstitialAdRequested = false;
    Request_NextPossible_InterstitialAd();
}

void AdController::OnInterstitialOpening() {
    Log::Info("IIIIIIIIIIIIII HandleOnAdOpened event received");
    interstitialShowing_ = true;
}

void AdController::OnInterstitialClosed() {
    Log::Info("IIIIIIIIIIIIII HandleOnAdClosed event received");
    interstitialShowing_ = false;
    // Showing the ad cleared the flag. If it is set again, a new request was made in the meantime
    // and the handle belongs to the newer ad, which must be kept.
    if (!IsInterstitialAdRequested && AdmobInterstitialAd != kNoAd) ReleaseAd(AdmobInterstitialAd);
}

void AdController::ShowAdmobInterstitial() {
    if (!InterstitialReady()) return;
    IsInterstitialAdRequested = false;
    network->Show(AdmobInterstitialAd);
}

// ---- rewarded ---------------------------------------------------------------------------

void AdController::RequestAdmobRewardedAd() {
    // The flag stays set through loading and playing until the load fails or the video closes, so
    // a second request does not replace a running video.
    if (IsRewardAdRequested || RewardedReady()) {
        Log::Info("RRRRRRRR RequestAdmobRewardedAd already requested or loaded so returning");
        return;
    }
    if (!network) {
        Log::Info("RRRRRRRR RequestAdmobRewardedAd: no ad network");
        return;
    }
    ReleaseAd(AdmobRewardedAd);
    IsRewardAdRequested = true;
    CurrentRewardAdType_Request = AdType::Admob;
    ++RequestRewardedLoopCheckCount;
    AdmobRewardedAd = network->Create(AdFormat::Rewarded, AdmobRewardedID);
    AdEvents events;
    events.loaded = [this] { OnRewardedLoaded(); };
    events.failedToLoad = [this](const AdError& e) { OnRewardedFailed(e); };
    events.opening = [this] { OnRewardedOpening(); };
    events.failedToShow = [this](const AdError& e) { OnRewardedFailedToShow(e); };
    events.userEarnedReward = [this] { OnRewardedEarned(); };
    events.closed = [this] { OnRewardedClosed(); };
    network->Subscribe(AdmobRewardedAd, std::move(events));
    network->Load(AdmobRewardedAd);
}

void AdController::Request_NextPossible_RewardedAd() {
    if (RequestRewardedLoopCheckCount >= possibleRewardedRequestTypeCount) {
        Log::Info("RRRRRRRR Request_NextPossible_RewardedAd Loop Check Finished");
        // The toast appears only when IsRwdAdBreakEnabled is 1; otherwise, or with null configs,
        // the failure is just logged.
        if (configs && configs->IsRwdAdBreakEnabled == 1)
            if (listener) listener->ShowToast(kRewardNotAvailable);
        return;
    }
    if (NextIsAdmob(Rewarded_Pref_Order, CurrentRewardAdType_Request)) RequestAdmobRewardedAd();
}

void AdController::OnRewardedLoaded() { Log::Info("RRRRRRRR HandleRewardedAdLoaded event received"); }

void AdController::OnRewardedFailed(const AdError& error) {
    Log::Info("RRRRRRRR HandleRewardedAdFailedToLoad event received with message: " + error.message);
    IsRewardAdRequested = false;
    Request_NextPossible_RewardedAd();
}

void AdController::OnRewardedOpening() {
    Log::Info("RRRRRRRR HandleRewardedAdOpening event received");
    rewardedShowing_ = true;
}

void AdController::OnRewardedFailedToShow(const AdError& error) {
    Log::Info("RRRRRRRR HandleRewardedAdFailedToShow event received with message: " + error.message);
}

// An exception from the listener ends here as a log line, so it does not pass into the network's
// event call and OnRewardedClosed can still ask for the next video.
void AdController::ReportReward(bool rewarded, const char* errorPrefix) {
    if (!listener) return;
    try {
        listener->VideoWatchedSuccessfully(rewarded);
    } catch (const std::exception& e) {
        Log::Error(std::string(errorPrefix) + e.what());
    } catch (...) {
        Log::Error(std::string(errorPrefix) + "unknown error");
    }
}

// Earned and closed each add one to RewardCheckCount, and whichever comes second makes it 2 and
// reports the reward. Testing for exactly 2 keeps a further event from reporting again.
void AdController::OnRewardedEarned() {
    IsVideoRewarded = true;
    ++RewardCheckCount;
    if (RewardCheckCount == 2) ReportReward(true, "RRRRRRRR Admob Exception e=");
}

void AdController::OnRewardedClosed() {
    Log::Info("RRRRRRRR HandleRewardedAdClosed event received");
    rewardedShowing_ = false;
    // Flag and ad are cleared before the listener is asked to request another video; with the flag
    // still set, RequestAdmobRewardedAd would return at once.
    IsRewardAdRequested = false;
    ReleaseAd(AdmobRewardedAd);
    ++RewardCheckCount;
    if (RewardCheckCount == 2) ReportReward(IsVideoRewarded, "RRRRRRRR Admob reward Exception e=");
    // The reward has not come yet; noting the frame lets Update settle the matter later.
    if (RewardCheckCount < 2) closedUnrewardedFrame_ = host::Time::frameCount();
    if (!(configs && configs->IsRwdAdBreakEnabled == 1))
        if (listener) listener->RequestRewardVideo();
}

void AdController::ShowAdmobRewardedAd() {
    if (!RewardedReady()) {
        Log::Info("RRRRR Show Admob reward ad not ready try other");
        return;
    }
    // Must be reset before Show: a leftover 2 would become 3 at the next event, and the reward
    // would not be reported.
    RewardCheckCount = 0;
    network->Show(AdmobRewardedAd);
}

// ---- banner -----------------------------------------------------------------------------

void AdController::RequestAdmobBanner() {
    if (IsBannerAdRequested || IsAdmobBannerAdLoaded) {
        Log::Info("BBBBBBBB ----- RequestAdmobBanner already request or loaded so returning");
        return;
    }
    IsBannerAdRequested = true;
    IsAdmobBannerAdLoaded = false;
    ++RequestBannerLoopCheckCount;
    CurrentBannerAdType_Request = AdType::Admob;
    if (BannerLoopRequestTest) {
        // Taken back because it was set above; otherwise the next RequestAdmobBanner would believe
        // a request is still running.
        IsBannerAdRequested = false;
        Request_NextPossible_BannerAd();
        return;
    }
    if (!network) {
        IsBannerAdRequested = false;
        Log::Info("BBBBBBBB ----- RequestAdmobBanner: no ad network");
        return;
    }
    // A banner view left from an earlier request would stay on screen and alive: release it.
    ReleaseAd(AdmobBannerView);
    // The released view may have been on screen, and ShowAdmobBannerAd would skip the new one
    // while this is true.
    IsShowingAdmobBannerAd = false;
    AdmobBannerView = network->Create(AdFormat::Banner, AdmobBannerID, ad_network::BannerPosition::Bottom);
    AdEvents events;
    events.loaded = [this] { OnBannerLoaded(); };
    events.failedToLoad = [this](const AdError& e) { OnBannerFailed(e); };
    events.opening = [this] { OnBannerOpening(); };
    events.closed = [this] { OnBannerClosed(); };
    network->Subscribe(AdmobBannerView, std::move(events));
    network->Load(AdmobBannerView);
}

void AdController::Request_NextPossible_BannerAd() {
    if (RequestBannerLoopCheckCount >= possibleBannerRequestTypeCount) {
        Log::Info("BBBBBBBB ----- Request_NextPossible_BannerAd request loop finished");
        return;
    }
    if (NextIsAdmob(Banner_Pref_Order, CurrentBannerAdType_Request)) RequestAdmobBanner();
}

void AdController::OnBannerLoaded() {
    Log::Info("BBBBBBBB ----- HandleAdLoaded event received");
    // Set before the listener is told, so that a ShowAdmobBannerAd made from there passes its
    // loaded test.
    IsAdmobBannerAdLoaded = true;
    if (listener) listener->CheckNShowBannerAd();
}

void AdController::OnBannerFailed(const AdError& error) {
    Log::Info("BBBBBBBB ----- HandleFailedToReceiveAd event received with message: " + error.message);
    IsBannerAdRequested = false;
    Request_NextPossible_BannerAd();
}

void AdController::OnBannerOpening() { Log::Info("BBBBBBBB ----- HandleAdOpened event received"); }
void AdController::OnBannerClosed() { Log::Info("BBBBBBBB ----- HandleAdClosed event received"); }

void AdController::ShowAdmobBannerAd() {
    if (IsAdmobBannerAdLoaded && !IsShowingAdmobBannerAd) {
        if (network && AdmobBannerView != kNoAd) network->Show(AdmobBannerView);
        IsShowingAdmobBannerAd = true;
        return;
    }
    // Reached when nothing is loaded or the banner is already on screen. Clearing the flag lets a
    // later request through if no banner has loaded. The fallback makes the same two tests, so it
    // just logs a line for each type in the order.
    IsBannerAdRequested = false;
    Show_NextPossible_BannerAd();
}

// The view stays loaded, so ShowAdmobBannerAd can bring it back without a new request.
void AdController::HideAdmobBannerAd() {
    if (AdmobBannerView == kNoAd || !IsAdmobBannerAdLoaded) return;
    if (network) network->Hide(AdmobBannerView);
    IsShowingAdmobBannerAd = false;
}

void AdController::HideAllBannerAds() {
    if (IsAdmobBannerAdLoaded || IsShowingAdmobBannerAd) HideAdmobBannerAd();
}

// Unlike hiding, this gives the view up, so another banner has to load before one can be shown.
void AdController::DestroyAdmobBannerAd() {
    if (AdmobBannerView == kNoAd) return;
    IsAdmobBannerAdLoaded = false;
    IsShowingAdmobBannerAd = false;
    ReleaseAd(AdmobBannerView);
}

// Stays true while the banner is on screen: it tells that one is loaded, not that it is waiting.
bool AdController::IsBannerAdAvailable() const { return IsAdmobBannerAdLoaded || IsIronsourceBannerAdLoaded; }

void AdController::Show_NextPossible_BannerAd() {
    for (AdType type : Banner_Pref_Order) {
        if (type == AdType::Admob && IsAdmobBannerAdLoaded && !IsShowingAdmobBannerAd) {
            if (network && AdmobBannerView != kNoAd) network->Show(AdmobBannerView);
            IsShowingAdmobBannerAd = true;
            return;
        }
        Log::Info("----- Banner ad not available");
    }
}

// Stops at the first ad it shows, so a type listed ahead of Admob costs one log line. An empty
// order does nothing.
void AdController::Show_NextPossible_InterstitialAd() {
    for (AdType type : Interstital_Pref_Order) {
        if (type == AdType::Admob && InterstitialReady()) {
            ShowAdmobInterstitial();
            return;
        }
        Log::Info("----- Interstital ad not available");
    }
}

void AdController::Show_NextPossible_RewardAd() {
    for (AdType type : Rewarded_Pref_Order) {
        if (type == AdType::Admob && RewardedReady()) {
            ShowAdmobRewardedAd();
            return;
        }
        Log::Info("----- Rewarded ad not available");
    }
    // Reached when no type could show, also for an empty order. This toast does not depend on
    // IsRwdAdBreakEnabled, unlike the one in Request_NextPossible_RewardedAd.
    Log::Info("RRRRRRR Rewarded ad not available");
    if (listener) listener->ShowToast(kRewardNotAvailable);
}
