/*
 * Each activation cancels the running tween, restores the recorded local position and starts a new
 * tween that ends there, with only its start point pushed out by Offset.
 */
#include "play/move_tween_anim.hpp"

#include "host/game_object.hpp"
#include "host/ui/rect_transform.hpp"

namespace {
// The mode names the side the element comes from, not its direction of travel: Up with y = 20 and
// distance 1000 starts at 1020 and moves down.
host::Vec3 Offset(host::Vec3 p, eMOVE_MODE mode, float distance) {
    switch (mode) {
        case eMOVE_MODE::Up: p.y += distance; break;
        case eMOVE_MODE::Down: p.y -= distance; break;
        case eMOVE_MODE::Left: p.x -= distance; break;
        case eMOVE_MODE::Right: p.x += distance; break;
    }
    return p;
}
}  // namespace

void MoveTweenAnim::OnEnable() {
    host::GameObject* element = gameObject();
    host::Transform& t = element->transform();
    if (_InitialPosition == host::Vec3(0.0f, 0.0f, 0.0f)) _InitialPosition = t.localPosition();
    host::Tween::Cancel(element);
    t.SetLocalPosition(_InitialPosition);
    // Screen elements slide in their parent's space (canvas units); world objects in the world.
    if (element->GetComponent<host::RectTransform>()) {
        const host::Vec3 to = t.localPosition();
        host::Tween::MoveLocal(element, to, moveTime)
            .SetFrom(Offset(to, _moveMode, defaultValue))
            .SetDelay(moveDelay)
            .SetEase(tweenType);
    } else {
        // Read after the local restore, so the world target follows the parent's current
        // placement.
        const host::Vec3 to = t.position();
        host::Tween::Move(element, to, moveTime)
            .SetFrom(Offset(to, _moveMode, defaultValue))
            .SetDelay(moveDelay)
            .SetEase(tweenType);
    }
}
