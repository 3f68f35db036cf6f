#pragma once
// Renderer: the base of world displays (sprites, lines). Each frame the render model collects
// the active and enabled renderers, sorts them by sorting layer (SortingLayers), then
// sortingOrder, then depth (a larger world z is farther from the camera and drawn first), then
// creation order, and lets each add its triangles to the draw list.

#include <memory>
#include <string>

#include "host/component.hpp"
#include "host/render/affine.hpp"

namespace host {

struct DrawList;
class GameObject;
struct RenderRegistry;

// World-to-window mapping of the main camera for one frame.
struct WorldView {
    Vec2 center;  // camera position, world units
    float pixelsPerUnit = 1.0f;
    Vec2 windowSize;  // pixels
    // World point to window pixels (origin top-left, y down).
    Vec2 ToScreen(Vec2 world) const {
        return {windowSize.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
                windowSize.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    // The same as an affine map.
    Affine2 matrix() const {
        return {pixelsPerUnit,
                0.0f,
                0.0f,
                -pixelsPerUnit,
                windowSize.x * 0.5f - center.x * pixelsPerUnit,
                windowSize.y * 0.5f + center.y * pixelsPerUnit};
    }
};

// The object's local-to-world map in the plane: position, z angle and x/y scale composed
// through the parents.
Affine2 WorldMatrix(const GameObject& object);

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Adds this renderer's triangles (none when there is nothing to show).
    virtual void Render(DrawList& list, const WorldView& view) const = 0;

private:
    std::shared_ptr<RenderRegistry> registry_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace host
