#pragma once
// RectTransform: the rectangle of a screen element, laid out in its parent's rectangle.
//
// Canvas units: the canvas's reference pixels, origin at the canvas's bottom-left corner,
// y up. The anchors (fractions of the parent's rectangle, (0, 0) bottom-left) give a reference
// area; the element's size is that area's size plus sizeDelta; its pivot (a fraction of its
// own rectangle) sits at the point between the anchors given by the pivot, moved by
// anchoredPosition. anchoredPosition is stored as the object's local position (x, y), so moving
// the object's transform (tweens included) moves the element. The object's z angle turns it
// and its x/y scale scales it about the pivot; both pass on to its children, so an element
// scaled to zero covers nothing and receives no pointer events.
//
// An object under a canvas without a RectTransform behaves as one that fills its parent
// (anchors 0..1, sizeDelta 0, pivot at the centre).

#include <optional>

#include "host/component.hpp"
#include "host/math.hpp"
#include "host/render/affine.hpp"

namespace host {

class Canvas;
class GameObject;

// An element's placement for one frame: its rectangle in its own space (relative to the
// pivot) and the map from that space to canvas units.
struct UiFrame {
    Rect rect;
    Affine2 toCanvas;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);

    // Convenience: fixed-size element at `anchor` (min = max).
    void Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);
    // Fills the parent, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);

    // The rectangle in the element's own space (x, y = bottom-left corner relative to the
    // pivot), as laid out now.
    Rect rect() const;
    // The bounding box of the element in canvas units.
    Rect WorldRect() const;
    // The bounding box in window pixels (x, y = top-left corner).
    Rect ScreenRect() const;
    // Points between the element's own space and canvas units / window pixels.
    Vec2 LocalToCanvas(Vec2 local) const;
    std::optional<Vec2> CanvasToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToScreen(Vec2 local) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    // Whether a window pixel lies inside the element's rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // The canvas the element is on (the outermost Canvas above it), or nullptr.
    Canvas* canvas() const;
    // The placement now; nothing when the object is not under a canvas.
    std::optional<UiFrame> frame() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

// Layout helpers shared by drawing and hit testing.
// The child's frame inside its parent's frame.
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// The frame of any object under a canvas (nothing otherwise).
std::optional<UiFrame> FrameOf(const GameObject& object);
// The outermost Canvas on the object or its ancestors (active or not), or nullptr.
Canvas* CanvasOf(const GameObject& object);

}  // namespace host
