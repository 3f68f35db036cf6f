#pragma once
// Draws the simulated network's ads on the ads' layer of the surviving canvas, above every
// scene and pop-up, and forwards the player's presses to the network:
//   "BannerAd"                 the banner strip at the bottom of the screen: the standard
//                              320 x 50 shape scaled to the screen's width
//   "InterstitialAd"           a full-screen ad; its "InterstitialCloseButton" appears once the
//                              network offers the close (a countdown shows until then)
//   "RewardedAd"               a full-screen video with its countdown and progress bar, and the
//                              "RewardedCloseButton" (closing before the end forfeits the reward)
// Every ad carries a "Test Ad" mark; the art is drawn from coloured shapes and text. The view
// reads the network each frame (LateUpdate) and keeps running while the scenes are held.

#include <algorithm>

#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace host

namespace ad_network {

class SimulatedAdView : public host::Component {
public:
    // The strip's height for a screen `width` canvas units wide: the 320 x 50 shape at that
    // width, at most as tall as at the reference width (720) on a wide landscape screen.
    static float BannerHeight(float width) { return std::min(width, 720.0f) * 50.0f / 320.0f; }
    // The strip's height on this screen now.
    float StripHeight() const;

    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    void Sync();

    host::Handle<host::GameObject> banner_;
    host::Handle<host::RectTransform> bannerRect_;
    host::Handle<host::GameObject> interstitial_;
    host::Handle<host::GameObject> interstitialClose_;
    host::Handle<host::Text> interstitialCountdown_;
    host::Handle<host::GameObject> rewarded_;
    host::Handle<host::Text> rewardedCountdown_;
    host::Handle<host::Text> rewardedNotice_;
    static constexpr const char* kNoticeBeforeReward = "This is a test ad. Closing early forfeits the reward.";
    static constexpr const char* kNoticeAfterReward = "This is a test ad. The reward is yours.";
    host::Handle<host::Image> rewardedProgress_;
    host::Handle<host::Text> rewardedCloseCaption_;
};

}  // namespace ad_network
