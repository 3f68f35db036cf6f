#pragma once
// Camera: an orthographic view of the world. orthographicSize is half the visible height in
// world units; the aspect (width / height) comes from the window. The camera looks at its
// object's world x and y (rotation is not supported). Screen points are window pixels with
// the origin at the top-left corner.

#include <memory>

#include "host/component.hpp"
#include "host/math.hpp"
#include "host/render/renderer.hpp"

namespace host {

struct RenderRegistry;

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    // Values that are not positive are refused (logged).
    void SetOrthographicSize(float halfHeight);
    // Window width / height (1 while the window has no size).
    float aspect() const;
    Vec2 pixelSize() const;
    float pixelWidth() const { return pixelSize().x; }
    float pixelHeight() const { return pixelSize().y; }
    // Window pixels per world unit.
    float pixelsPerUnit() const;

    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // Screen (x, y pixels; z distance in front of the camera) to world; the result's z is
    // the camera's z plus that distance.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0.0f)); }
    // World to screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    WorldView view() const;

    // The first active, enabled camera tagged "MainCamera", else the first active, enabled
    // camera, in creation order; nullptr when there is none.
    static Camera* main();

private:
    std::shared_ptr<RenderRegistry> registry_;
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
};

}  // namespace host
