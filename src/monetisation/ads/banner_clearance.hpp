#pragma once

#include "host/component.hpp"
#include "host/math.hpp"

// Keeps the controls of a screen element clear of the banner strip: while the banner is on
// screen the element is raised just enough that its lowest control, `controlsBottom` canvas
// units above the screen's bottom edge, sits kGap above the strip; without a banner it stays
// where its builder put it. Put it on the element (it moves the element's RectTransform).
class BannerClearance : public host::Component {
public:
    // --- designer fields ---
    float controlsBottom = 0.0f;
    static constexpr float kGap = 8.0f;

    void Start() override;
    void LateUpdate() override;

private:
    // The height of the banner strip on screen, 0 without one.
    static float VisibleBannerHeight();
    host::Vec2 base_{};
};
