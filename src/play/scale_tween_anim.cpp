/*
 * Restarts a scale tween on enabling, cancelling earlier tweens first so that two never compete.
 */
#include "play/scale_tween_anim.hpp"

#include "host/game_object.hpp"

void ScaleTweenAnim::OnEnable() {
    if (IsAnimOncePerSceneActive && Animcount > 0) return;
    host::GameObject* element = gameObject();
    host::Tween::Cancel(element);
    element->transform().SetLocalScale(DefaultScaleValue);
    // Starting from the default z means just width and height grow.
    host::Tween::Scale(element, DefaultScaleValue, AnimTime)
        .SetFrom(host::Vec3(0.0f, 0.0f, DefaultScaleValue.z))
        .SetDelay(AnimDelay)
        .SetEase(tweenType);
    ++Animcount;
}
