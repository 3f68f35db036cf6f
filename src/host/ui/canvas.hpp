#pragma once
// Canvas: the root of a screen UI, drawn over the world. Its reference resolution (portrait
// 720 x 1280 by default) is scaled to the window by the factor that makes the whole reference
// area fit (the smaller of window width / reference width and window height / reference
// height); the canvas then extends to the window's full size in the other direction, so
// elements anchored to the edges reach the window's edges and centred ones keep their size.
// Canvases are drawn in sortingOrder, then creation order; a Canvas below another Canvas is
// part of the outer one.

#include <memory>

#include "host/component.hpp"
#include "host/math.hpp"
#include "host/render/affine.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {

struct RenderRegistry;

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    Vec2 referenceResolution() const { return referenceResolution_; }
    // Sizes that are not positive are refused (logged).
    void SetReferenceResolution(Vec2 size);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Window pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units (the window's size / scaleFactor).
    Vec2 size() const;
    // Canvas units (origin bottom-left, y up) to window pixels (origin top-left, y down).
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    Affine2 canvasToScreen() const;
    // The canvas's own placement: its full rectangle at the canvas origin.
    UiFrame rootFrame() const;

private:
    std::shared_ptr<RenderRegistry> registry_;
    Vec2 referenceResolution_{720.0f, 1280.0f};
    int sortingOrder_ = 0;
};

}  // namespace host
