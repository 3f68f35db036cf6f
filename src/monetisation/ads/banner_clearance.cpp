/*
 * Raises a screen element above the visible ad banner each frame, always measuring from its
 * position at Start, so lifts never add up.
 */
#include "monetisation/ads/banner_clearance.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/ui/rect_transform.hpp"
#include "monetisation/network/simulated_ad_host.hpp"
#include "monetisation/network/simulated_ad_view.hpp"

void BannerClearance::Start() {
    if (auto* rect = GetComponent<host::RectTransform>()) base_ = rect->anchoredPosition();
}

void BannerClearance::LateUpdate() {
    auto* rect = GetComponent<host::RectTransform>();
    if (!rect) return;
    float lift = 0.0f;
    // With a strip of 50 and controlsBottom 20 the lift is 50 + 8 - 20 = 38; with controlsBottom
    // 100 the difference is negative and the element stays put.
    if (const float strip = VisibleBannerHeight(); strip > 0.0f) lift = std::max(0.0f, strip + kGap - controlsBottom);
    rect->SetAnchoredPosition({base_.x, base_.y + lift});
}

float BannerClearance::VisibleBannerHeight() {
    ad_network::SimulatedAdHost* ads = ad_network::SimulatedAdHost::Instance();
    if (!ads || !ads->network() || ads->network()->VisibleBanner() == ad_network::kNoAd) return 0.0f;
    auto* view = ads->GetComponent<ad_network::SimulatedAdView>();
    return view ? view->StripHeight() : 0.0f;
}
