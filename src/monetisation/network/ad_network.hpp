#pragma once
// The operations of a mobile ad network's SDK, as the waterfall (AdController) uses them, behind
// one interface so that the desktop build runs a simulated network, a device build the real SDK
// and tests a recording fake.
//
// An ad is an object of the network: created for a format with an ad unit identifier, given
// its event handlers, then loaded, asked whether it has loaded, shown (banners also hidden) and
// finally destroyed. Handles are never reused; an operation on a destroyed or unknown handle
// does nothing (IsLoaded answers false).
//
// Events reach the handlers on the main thread, at the point of the frame where the network
// delivers its queue, never from inside the call that caused them: Load returns before the
// loaded or failed-to-load handler runs, Show before opening. A handler may call back into the
// network (destroy the ad, start another load).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ad_network {

enum class AdFormat : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
};
inline constexpr int kAdFormatCount = 3;

// "Interstitial", "Rewarded", "Banner".
std::string_view AdFormatName(AdFormat format);

// What a failed load or show reports: the SDK's numeric code and its message text.
struct AdError {
    int code = 0;
    std::string message;
};

// Where a banner sits on the screen. Only the bottom is used today.
enum class BannerPosition : std::int32_t { Bottom = 0, Top = 1 };

// The handlers of one ad; any may be empty. Which events a format sends:
//   interstitial: loaded, failedToLoad, opening, closed
//   rewarded:     loaded, failedToLoad, opening, failedToShow, userEarnedReward, closed
//   banner:       loaded, failedToLoad, opening, closed
// A rewarded showing watched to the end sends userEarnedReward and closed, in either order;
// one closed early sends closed alone.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> userEarnedReward;
    std::function<void()> closed;
};

using AdHandle = std::int64_t;
inline constexpr AdHandle kNoAd = 0;

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Starts the SDK; `onComplete` runs once it is ready (delivered like any event).
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Devices whose requests get test ads.
    virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;

    // A new ad object of `format` for the ad unit `unitId`; banners take their position.
    virtual AdHandle Create(AdFormat format, const std::string& unitId,
                            BannerPosition position = BannerPosition::Bottom) = 0;
    // Replaces the handlers of the ad.
    virtual void Subscribe(AdHandle ad, AdEvents events) = 0;
    // Requests an ad for the object; the answer comes as loaded or failedToLoad.
    virtual void Load(AdHandle ad) = 0;
    virtual bool IsLoaded(AdHandle ad) const = 0;
    // Shows a loaded ad. Full-screen formats open over the app and send closed when the player
    // leaves them; a banner appears on its strip. Showing an ad that has not loaded does nothing
    // (a rewarded ad reports failedToShow).
    virtual void Show(AdHandle ad) = 0;
    // Takes a banner off the screen (it stays loaded). No effect on full-screen formats.
    virtual void Hide(AdHandle ad) = 0;
    // Releases the ad; it disappears from the screen and sends nothing more.
    virtual void Destroy(AdHandle ad) = 0;
};

}  // namespace ad_network
