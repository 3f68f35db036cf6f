#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include "host/component.hpp"
#include "host/math.hpp"
#include "host/tween.hpp"

enum class eMOVE_MODE { Up = 0, Down = 1, Left = 2, Right = 3 };

// Slides its element in from `defaultValue` away on one side back to its start position each
// time the element becomes active. A start position of (0, 0, 0) counts as "not recorded", so
// an element placed at the origin records its position anew at every activation.
class MoveTweenAnim : public host::Component {
public:
    eMOVE_MODE _moveMode = eMOVE_MODE::Up;
    float moveTime = 0.5f;
    float moveDelay = 0.0f;
    float defaultValue = 1000.0f;
    host::Vec3 _InitialPosition{0.0f, 0.0f, 0.0f};  // local position
    host::Ease tweenType = host::Ease::spring;

    void OnEnable() override;
};
