/*
 * Lists the outermost canvases in draw order and walks each one's object tree, handing enabled
 * graphics to a callback. Frame and clip are passed down the recursion, so a mask affects its own
 * subtree and not its siblings. The UiVisit and the frame it points to live on the stack: a
 * visitor must copy what it wants to keep after it returns.
 */
#include "host/ui/ui_traversal.hpp"

#include <algorithm>
#include <cmath>

#include "host/engine.hpp"
#include "host/render/render_model.hpp"
#include "host/render/render_registry.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/rect_mask.hpp"

namespace host {

namespace {

// Rectangles that do not meet give a size of zero, not a negative one: x ranges 0 to 10 and 20 to
// 30 become 20 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 mn{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
    Vec2 mx{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    return Rect::FromMinMax(mn, {std::max(mn.x, mx.x), std::max(mn.y, mx.y)});
}

void Walk(GameObject* object, const UiFrame& frame, const Canvas& canvas, bool clipped, Rect clip,
          const std::function<void(const UiVisit&)>& visit) {
    if (!object->activeInHierarchy()) return;
    // Written as a negated comparison so that a NaN determinant is skipped too.
    if (!(std::fabs(frame.toCanvas.Determinant()) > 1e-12f)) return;  // scaled to nothing
    // Handled before the graphic, so a mask also clips the graphic on its own object. A rotated
    // mask clips to its bounding box in canvas space.
    if (auto* mask = object->GetComponentCached<RectMask>(); mask && mask->enabled()) {
        Rect own = frame.toCanvas.ApplyBounds(frame.rect);
        clip = clipped ? Intersect(clip, own) : own;
        clipped = true;
    }
    if (auto* g = object->GetComponentCached<Graphic>(); g && g->enabled()) {
        UiVisit v;
        v.object = object;
        v.graphic = g;
        v.frame = &frame;
        v.canvas = &canvas;
        v.clipped = clipped;
        v.clipCanvas = clip;
        visit(v);
    }
    for (GameObject* child : object->children())
        if (child->activeInHierarchy()) Walk(child, ChildFrame(frame, *child), canvas, clipped, clip, visit);
}

}  // namespace

std::vector<Canvas*> RootCanvases(Engine& /*engine*/) {
    std::vector<Canvas*> out;
    auto registry = CurrentRenderRegistry();
    if (!registry) return out;
    for (Canvas* canvas : registry->canvases) {
        if (!canvas->gameObject() || !canvas->isActiveAndEnabled() || IsHiddenTemplate(*canvas->gameObject())) continue;
        if (CanvasOf(*canvas->gameObject()) != canvas) continue;  // part of an outer canvas
        out.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder keep their registry order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void ForEachGraphic(Engine& engine, const std::function<void(const UiVisit&)>& visit) {
    for (Canvas* canvas : RootCanvases(engine)) {
        UiFrame root = canvas->rootFrame();
        Walk(canvas->gameObject(), root, *canvas, false, Rect{}, visit);
    }
}

}  // namespace host
