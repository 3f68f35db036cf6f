/*
 * Converts between window pixels and world units using the camera's position, its half height and
 * the current engine's window size. Nothing is cached, so a resize or a move shows in the next
 * call. Cameras enter the current render registry when built, and main() searches that list.
 */
#include "host/render/camera.hpp"

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/render/render_model.hpp"
#include "host/render/render_registry.hpp"

namespace host {

// The shared pointer keeps the registry alive until the destructor has removed this camera from
// it.
Camera::Camera() : registry_(CurrentRenderRegistry()) {
    if (registry_) registry_->cameras.push_back(this);
}

Camera::~Camera() {
    if (registry_) RenderRegistry::Remove(registry_->cameras, this);
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(halfHeight > 0.0f)) {
        Log::Warning("Camera::SetOrthographicSize: the size must be positive; kept " +
                     std::to_string(orthographicSize_));
        return;
    }
    orthographicSize_ = halfHeight;
}

Vec2 Camera::pixelSize() const {
    Engine* e = Engine::Current();
    return e ? e->backend().WindowSize() : Vec2{};
}

float Camera::aspect() const {
    Vec2 s = pixelSize();
    return (s.x > 0.0f && s.y > 0.0f) ? s.x / s.y : 1.0f;
}

float Camera::pixelsPerUnit() const {
    Vec2 s = pixelSize();
    // A window 1000 pixels high with size 5 shows 10 units, giving 100 pixels per unit. The
    // fallback of 1 keeps ScreenToWorldPoint from dividing by zero.
    return s.y > 0.0f ? s.y / (2.0f * orthographicSize_) : 1.0f;
}

WorldView Camera::view() const {
    WorldView v;
    Vec3 p = transform().position();
    v.center = {p.x, p.y};
    v.pixelsPerUnit = pixelsPerUnit();
    v.windowSize = pixelSize();
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    WorldView v = view();
    float cz = transform().position().z;
    // Screen y grows downwards, so y is subtracted. With an 800 by 1000 window, 100 pixels per
    // unit and the camera at the origin, (500, 400) becomes (1, 1).
    return {v.center.x + (screen.x - v.windowSize.x * 0.5f) / v.pixelsPerUnit,
            v.center.y - (screen.y - v.windowSize.y * 0.5f) / v.pixelsPerUnit, cz + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    WorldView v = view();
    Vec2 s = v.ToScreen({world.x, world.y});
    return {s.x, s.y, world.z - transform().position().z};
}

Camera* Camera::main() {
    auto registry = CurrentRenderRegistry();
    if (!registry) return nullptr;
    Camera* first = nullptr;
    for (Camera* cam : registry->cameras) {
        if (!cam->gameObject() || !cam->isActiveAndEnabled() || IsHiddenTemplate(*cam->gameObject())) continue;
        // A tagged camera wins at once, even over an untagged one met earlier.
        if (cam->CompareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

}  // namespace host
