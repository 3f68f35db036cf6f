#pragma once
// A desktop stand-in for a mobile ad network: ad objects that load with latency and may find no
// ad to show, full-screen ads that stay open until the player closes them, rewarded videos that
// earn their reward only when watched to the end, and banners on a strip of the screen.
//
// The model is pure: it reads time only from Pump(now), and its random draws come from its own
// generator seeded by the settings, so a run with the same seed and the same calls gives the
// same loads, failures and event orders. Events are queued and delivered by Pump, in the order
// they fell due; an event queued while Pump delivers waits for the next Pump. The view
// (SimulatedAdView) draws the state below and forwards the player's presses.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "monetisation/network/ad_network.hpp"

namespace ad_network {

// How the network answers loads.
enum class SimulationMode : std::int32_t {
    Realistic = 0,  // each format's load delay and no-fill rate
    Fill = 1,       // every load succeeds after the fixed delay
    NoFill = 2,     // every load fails (no fill) after the fixed delay
    Off = 3,        // the app runs without ads: every load fails at once with a network error
};
std::string_view SimulationModeName(SimulationMode mode);
// "realistic", "fill", "nofill", "off"; nullopt for anything else.
std::optional<SimulationMode> ParseSimulationMode(std::string_view text);

struct FormatBehaviour {
    double minLoadSeconds = 0.5;
    double maxLoadSeconds = 2.0;
    double noFillRate = 0.2;  // 0..1
};

struct SimulatedAdSettings {
    SimulationMode mode = SimulationMode::Realistic;
    // Indexed by AdFormat.
    std::array<FormatBehaviour, kAdFormatCount> formats{};
    // The load delay of the fill and nofill modes.
    double fixedLoadSeconds = 0.25;
    // An interstitial's close control appears this long after it opened.
    double interstitialCloseDelaySeconds = 2.0;
    // Length of a rewarded video; closing earlier forfeits the reward.
    double rewardedSeconds = 5.0;
    std::uint64_t seed = 1;
};

// Error codes and texts of failed loads and shows.
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;
inline constexpr int kErrorNotReady = 4;
inline constexpr const char* kNoFillMessage = "No fill: no ad to show for this request (test ad network)";
inline constexpr const char* kAdsOffMessage = "Network error: ads are switched off";
inline constexpr const char* kNotReadyMessage = "The ad has not loaded yet";

enum class SimulatedAdState : std::int32_t {
    Created = 0,  // never loaded, or its load failed
    Loading = 1,
    Loaded = 2,
    Showing = 3,  // full screen: open over the app; banner: on its strip
    Shown = 4,    // full screen: closed by the player (an ad is shown once)
};

class SimulatedAdNetwork final : public IAdNetwork {
public:
    explicit SimulatedAdNetwork(SimulatedAdSettings settings = {});

    void Initialize(std::function<void()> onComplete) override;
    void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds_ = std::move(ids); }
    AdHandle Create(AdFormat format, const std::string& unitId, BannerPosition position) override;
    void Subscribe(AdHandle ad, AdEvents events) override;
    void Load(AdHandle ad) override;
    bool IsLoaded(AdHandle ad) const override;
    void Show(AdHandle ad) override;
    void Hide(AdHandle ad) override;
    void Destroy(AdHandle ad) override;

    // Advances the network's clock to `now` (seconds, never going back) and delivers every
    // queued event that is due, in due order.
    void Pump(double now);
    double now() const { return now_; }

    // Told when a full-screen ad comes up over the app (true, just before its opening event)
    // and when the app is back (false, just before its closed event, or when the ad was
    // destroyed while open). A real full-screen ad pauses the app at exactly these points.
    void SetFullScreenListener(std::function<void(bool open)> listener) { fullScreenListener_ = std::move(listener); }
    bool fullScreenOpen() const { return fullScreenOpen_; }

    // The player's side, called by the view.
    // The full-screen ad showing now, or kNoAd.
    AdHandle FullScreenAd() const;
    // The banner on its strip now, or kNoAd (the newest when several are shown).
    AdHandle VisibleBanner() const;
    // Seconds the ad has been showing.
    double ShowingSeconds(AdHandle ad) const;
    // Whether the close control of the full-screen ad is offered now (an interstitial's after its
    // delay; a rewarded video's always).
    bool CanClose(AdHandle ad) const;
    // Seconds left of a rewarded video (0 once watched to the end).
    double RewardedSecondsLeft(AdHandle ad) const;
    // The player closes the full-screen ad; false when its close control is not offered. A
    // rewarded video watched to the end sends userEarnedReward and closed in an order drawn from
    // the generator; closed early, it sends closed alone.
    bool Close(AdHandle ad);
    // The player presses the ad itself (counted; a test ad leads nowhere).
    void Click(AdHandle ad);
    int clicks() const { return clicks_; }

    std::optional<SimulatedAdState> State(AdHandle ad) const;
    std::optional<AdFormat> Format(AdHandle ad) const;
    std::string UnitId(AdHandle ad) const;
    const SimulatedAdSettings& settings() const { return settings_; }
    void SetMode(SimulationMode mode) { settings_.mode = mode; }
    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }
    // Ad objects alive now (created and not destroyed).
    std::size_t liveAds() const { return ads_.size(); }
    // Events waiting for a Pump.
    std::size_t queuedEvents() const { return queue_.size(); }

private:
    enum class EventKind { Loaded, FailedToLoad, Opening, FailedToShow, Earned, Closed, InitComplete };
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        BannerPosition position = BannerPosition::Bottom;
        AdEvents events;
        SimulatedAdState state = SimulatedAdState::Created;
        double shownAt = 0.0;
        std::uint64_t loadSerial = 0;  // a load answer for an older request is dropped
        std::uint64_t showSerial = 0;
    };
    struct Queued {
        double due = 0.0;
        std::uint64_t sequence = 0;
        AdHandle ad = kNoAd;
        EventKind kind = EventKind::Loaded;
        AdError error;
        std::uint64_t serial = 0;
    };
    void Enqueue(double due, AdHandle ad, EventKind kind, AdError error = {}, std::uint64_t serial = 0);
    void Deliver(const Queued& event);
    void SetFullScreen(bool open);
    Ad* Find(AdHandle ad);
    const Ad* Find(AdHandle ad) const;
    double Draw01();

    SimulatedAdSettings settings_;
    std::mt19937_64 random_;
    std::map<AdHandle, Ad> ads_;
    // The handlers of closed full-screen ads destroyed before all their events were delivered.
    std::map<AdHandle, AdEvents> retired_;
    AdHandle delivering_ = kNoAd;  // the ad whose event is being delivered
    std::deque<Queued> queue_;
    std::function<void()> initComplete_;
    std::function<void(bool)> fullScreenListener_;
    std::vector<std::string> testDeviceIds_;
    AdHandle nextHandle_ = 1;
    std::uint64_t nextSequence_ = 0;
    double now_ = 0.0;
    bool fullScreenOpen_ = false;
    int clicks_ = 0;
};

}  // namespace ad_network
