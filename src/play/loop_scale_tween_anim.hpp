#pragma once

#include "host/component.hpp"
#include "host/tween.hpp"

// Pulses its element's scale between 1 and (_xx, _yy) without end, starting `_delay` seconds
// after the element becomes active.
class LoopScaleTweenAnim : public host::Component {
public:
    float _xx = 1.1f;
    float _yy = 1.1f;
    float _time = 0.5f;  // seconds per half cycle
    float _delay = 0.0f;
    host::Ease _easetype = host::Ease::linear;
    host::LoopType _looptype = host::LoopType::pingPong;

    void OnEnable() override;
    void StartAnim();

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
