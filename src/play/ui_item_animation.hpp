#pragma once

#include "host/component.hpp"
#include "host/math.hpp"

enum class Animationtype { scale = 0, Move = 1, Alpha = 2 };
enum class Moveanimationdirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// Places its element away (scaled to nothing, moved off screen or made transparent) when the
// element becomes active, and 0.1 s later animates it in after `Delayvalue`. Deactivating the
// element cancels a pending start and every running animation and leaves it at scale 1.
class UIitemanimation : public host::Component {
public:
    float Delayvalue = 0.5f;
    Animationtype Currentanimationtype = Animationtype::scale;
    Moveanimationdirection Currentanimationmovedirection = Moveanimationdirection::Left;
    host::Vec3 intitalpos{};  // world position, recorded when created (Move only)

    static constexpr float kStartDelay = 0.1f;
    static constexpr float kAwayDistance = 1500.0f;
    static constexpr float kAnimSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Setaway();
    void Animnow();
    // Fade step: transparent x (1 - value) + white x value.
    void updateColor(float value);

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
