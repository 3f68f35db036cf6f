/*
 * Delays the pulse through Invoke, which finds StartAnim by the name bound in RegisterMethods.
 */
#include "play/loop_scale_tween_anim.hpp"

#include "host/game_object.hpp"

void LoopScaleTweenAnim::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Bind("StartAnim", this, &LoopScaleTweenAnim::StartAnim);
}

void LoopScaleTweenAnim::OnEnable() {
    // Drops a start still pending from an earlier activation.
    CancelInvoke("StartAnim");
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Invoke("StartAnim", _delay);
}

void LoopScaleTweenAnim::StartAnim() {
    host::GameObject* element = gameObject();
    // The old loop must end before the scale is reset to 1.
    host::Tween::Cancel(element);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    host::Tween::Scale(element, {_xx, _yy, 1.0f}, _time).SetEase(_easetype).SetLoop(_looptype, -1);
}
