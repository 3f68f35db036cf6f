#pragma once

#include "host/component.hpp"
#include "host/math.hpp"
#include "host/tween.hpp"

// Grows its element from zero width and height to its default scale each time the element
// becomes active (with IsAnimOncePerSceneActive only the first time in the scene).
class ScaleTweenAnim : public host::Component {
public:
    float AnimTime = 0.5f;
    float AnimDelay = 0.0f;
    host::Vec3 DefaultScaleValue{1.0f, 1.0f, 1.0f};
    host::Ease tweenType = host::Ease::spring;
    bool IsAnimOncePerSceneActive = false;
    int Animcount = 0;  // times the animation was started

    void OnEnable() override;
};
