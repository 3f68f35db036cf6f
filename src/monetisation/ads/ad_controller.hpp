#pragma once
// The ad network waterfall: per format (interstitial, rewarded video, banner) an ordered list
// of networks, one request at a time, the next network of the list after a failed load (bounded
// by the format's possible count), a loaded ad shown on request, and the rewarded outcome
// reported to the listener the orchestrator hands it (AdWaterfallListener).
//
// Two networks are named; only the first (Admob) is integrated, through the IAdNetwork given
// to the controller. Every step that meets an IronSource entry does nothing for it.
// The orchestrator fills the preference orders and possible counts at start.
// Main thread only; the network delivers its events there.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/enum_traits.hpp"
#include "host/component.hpp"
#include "monetisation/ads/ad_waterfall_listener.hpp"
#include "monetisation/network/ad_network.hpp"

class Ad_Configs;

class AdController : public host::Component {
public:
    enum class AdType : std::int32_t { Admob = 0, IronSource = 1 };

    // The controller of this process, or null while there is none.
    static AdController* Instance();

    // The network serving the first network's ads. Without one every request is refused with a
    // log line and nothing loads.
    std::shared_ptr<ad_network::IAdNetwork> network;
    // The orchestrator's configuration (IsRwdAdBreakEnabled); none counts as 0.
    const Ad_Configs* configs = nullptr;
    // Where the waterfall's outcomes go (set by the orchestrator); none drops them.
    AdWaterfallListener* listener = nullptr;

    // Settings: the first network's ad unit identifiers.
    std::string AdmobInterstialID = "sim-interstitial-0001";
    std::string AdmobRewardedID = "sim-rewarded-0001";
    std::string AdmobBannerID = "sim-banner-0001";

    ad_network::AdHandle AdmobInterstitialAd = ad_network::kNoAd;
    ad_network::AdHandle AdmobRewardedAd = ad_network::kNoAd;
    ad_network::AdHandle AdmobBannerView = ad_network::kNoAd;

    bool IsInterstitialAdRequested = false;
    bool IsRewardAdRequested = false;
    bool IsBannerAdRequested = false;
    bool IsAdmobBannerAdLoaded = false;
    bool IsShowingAdmobBannerAd = false;
    bool IsIronsourceBannerAdLoaded = false;
    bool IsShowingIronsourceBannerAd = false;

    std::vector<AdType> Interstital_Pref_Order{AdType::Admob, AdType::IronSource};
    std::vector<AdType> Rewarded_Pref_Order{AdType::Admob, AdType::IronSource};
    std::vector<AdType> Banner_Pref_Order{AdType::Admob, AdType::IronSource};
    int possibleInterstitialRequestTypeCount = 2;
    int possibleRewardedRequestTypeCount = 1;
    int possibleBannerRequestTypeCount = 1;
    int RequestInterstitialLoopCheckCount = 0;
    int RequestRewardedLoopCheckCount = 0;
    int RequestBannerLoopCheckCount = 0;
    AdType CurrentInterstitialAdType_Request = AdType::Admob;
    AdType CurrentRewardAdType_Request = AdType::Admob;
    AdType CurrentBannerAdType_Request = AdType::Admob;

    bool IsVideoRewarded = false;
    int RewardCheckCount = 0;

    bool InterstitalLoopRequestTest = true;
    bool RewardedLoopRequestTest = true;
    bool BannerLoopRequestTest = true;
    bool IsAdMobTest = false;

    void RequestAdmobInterstitial();
    void RequestAdmobRewardedAd();
    void RequestAdmobBanner();
    void Request_NextPossible_InterstitialAd();
    void Request_NextPossible_RewardedAd();
    void Request_NextPossible_BannerAd();
    void ShowAdmobInterstitial();
    void ShowAdmobRewardedAd();
    void ShowAdmobBannerAd();
    void HideAdmobBannerAd();
    void HideAllBannerAds();
    void DestroyAdmobBannerAd();
    bool IsBannerAdAvailable() const;
    void Show_NextPossible_InterstitialAd();
    void Show_NextPossible_RewardAd();
    void Show_NextPossible_BannerAd();
    // Clears every requested, loaded, showing, rewarded and test flag (the network is not touched).
    void Init();

    // Whether the first network's interstitial / rewarded ad has loaded.
    bool IsInterstitialLoaded() const;
    bool IsRewardedLoaded() const;
    // What the player sees of a format: "none", "loading", "loaded" or "showing" (a full-screen
    // ad from its opening to its closed event; the banner while on screen).
    std::string_view FormatState(ad_network::AdFormat format) const;

    void Awake() override;
    void Start() override;
    // Settles a rewarded video closed without its reward (see OnRewardedClosed).
    void Update() override;
    void OnDestroy() override;

private:
    void ClearFlags();
    bool InterstitialReady() const;
    bool RewardedReady() const;
    // The step of a request cycle after a failure: the network that follows `current` in
    // `order` (from its first occurrence, wrapping), or nothing when the cycle is over.
    static bool NextIsAdmob(const std::vector<AdType>& order, AdType current);
    // Hands the outcome of a showing to the listener; an error raised by the callback it invokes
    // is logged after `errorPrefix`.
    void ReportReward(bool rewarded, const char* errorPrefix);
    void ReleaseAd(ad_network::AdHandle& ad);
    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
    // The frame in which a rewarded video closed before its reward came, or -1. The reward of a
    // video watched to the end may still follow in the same delivery; by the next frame a video
    // without it was closed early.
    int closedUnrewardedFrame_ = -1;

    void OnInterstitialLoaded();
    void OnInterstitialFailed(const ad_network::AdError& error);
    void OnInterstitialOpening();
    void OnInterstitialClosed();
    void OnRewardedLoaded();
    void OnRewardedFailed(const ad_network::AdError& error);
    void OnRewardedOpening();
    void OnRewardedFailedToShow(const ad_network::AdError& error);
    void OnRewardedEarned();
    void OnRewardedClosed();
    void OnBannerLoaded();
    void OnBannerFailed(const ad_network::AdError& error);
    void OnBannerOpening();
    void OnBannerClosed();
};

template <>
struct Kelvra::Core::EnumTraits<AdController::AdType> {
    static constexpr std::array<Kelvra::Core::EnumEntry<AdController::AdType>, 2> entries{{
        {AdController::AdType::Admob, "Admob"},
        {AdController::AdType::IronSource, "IronSource"},
    }};
};
