/*
 * Scrolls a content element under a viewport, by dragging or by normalized position. Scrolling and
 * clamping start with Measure, which brings both rectangles into viewport space; the shift worked
 * out there goes to MoveContent, which converts it to the space of the content's anchoredPosition.
 * No geometry is kept between calls, so a changed size or scale counts from the next call on.
 * Clamp follows each drag step and runs again in LateUpdate.
 */
#include "host/ui/scroll_rect.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {

// Filled by Measure and out of date as soon as the content moves.
struct ScrollRect::Geometry {
    Rect view;     // viewport rectangle, viewport space
    Rect content;  // content bounds, viewport space
    Affine2 viewToContentParent;
};

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

// False when an element or its frame is missing, or when a matrix has no inverse, as with a zero
// scale. g may then be partly filled, so callers must not read it.
bool ScrollRect::Measure(Geometry& g) const {
    RectTransform* content = content_.get();
    RectTransform* view = viewport();
    if (!content || !view) return false;
    auto vf = view->frame();
    auto cf = content->frame();
    if (!vf || !cf) return false;
    auto canvasToView = vf->toCanvas.Inverse();
    if (!canvasToView) return false;
    g.view = vf->rect;
    g.content = (*canvasToView * cf->toCanvas).ApplyBounds(cf->rect);
    // The content's anchoredPosition lives in its parent's space.
    Affine2 parentToCanvas = Affine2::Identity();
    if (GameObject* parent = content->gameObject()->parent())
        if (auto pf = FrameOf(*parent)) parentToCanvas = pf->toCanvas;
    auto canvasToParent = parentToCanvas.Inverse();
    if (!canvasToParent) return false;
    // Read right to left: viewport to canvas, then canvas to the content's parent.
    g.viewToContentParent = *canvasToParent * vf->toCanvas;
    return true;
}

void ScrollRect::MoveContent(Vec2 delta) const {
    Geometry g;
    // A zero delta returns before the write, so the clamp in each LateUpdate leaves content that
    // is already in place untouched.
    if (!Measure(g) || (delta.x == 0.0f && delta.y == 0.0f)) return;
    RectTransform* content = content_.get();
    content->SetAnchoredPosition(content->anchoredPosition() + g.viewToContentParent.ApplyVector(delta));
}

void ScrollRect::Clamp() const {
    Geometry g;
    if (!Measure(g)) return;
    Vec2 fix{};
    if (horizontal_) {
        if (g.content.w <= g.view.w)
            fix.x = g.view.xMin() - g.content.xMin();
        else if (g.content.xMin() > g.view.xMin())
            fix.x = g.view.xMin() - g.content.xMin();
        else if (g.content.xMax() < g.view.xMax())
            fix.x = g.view.xMax() - g.content.xMax();
    }
    if (vertical_) {
        // y grows upwards, so yMax is the top. With a view from 0 to 100 and content from 20 to
        // 320, the last case applies: fix.y is 0 - 20, which lowers the content until the bottoms
        // meet.
        if (g.content.h <= g.view.h)
            fix.y = g.view.yMax() - g.content.yMax();
        else if (g.content.yMax() < g.view.yMax())
            fix.y = g.view.yMax() - g.content.yMax();
        else if (g.content.yMin() > g.view.yMin())
            fix.y = g.view.yMin() - g.content.yMin();
    }
    MoveContent(fix);
}

float ScrollRect::verticalNormalizedPosition() const {
    Geometry g;
    if (!Measure(g)) return 1.0f;
    float hidden = g.content.h - g.view.h;
    // Also keeps the division below away from zero.
    if (hidden <= 0.0f) return 1.0f;
    return Clamp01((g.view.yMin() - g.content.yMin()) / hidden);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Geometry g;
    if (!Measure(g)) return;
    float hidden = g.content.h - g.view.h;
    // The reverse of the getter: with a view from 0 to 100 and content 300 high, v = 0.25 hides
    // 200 * 0.25 = 50 below the view, so the content's yMin goes to -50.
    float targetMin = hidden <= 0.0f ? g.view.yMax() - g.content.h : g.view.yMin() - Clamp01(v) * hidden;
    MoveContent({0.0f, targetMin - g.content.yMin()});
}

float ScrollRect::horizontalNormalizedPosition() const {
    Geometry g;
    if (!Measure(g)) return 0.0f;
    float hidden = g.content.w - g.view.w;
    if (hidden <= 0.0f) return 0.0f;
    return Clamp01((g.view.xMin() - g.content.xMin()) / hidden);
}

void ScrollRect::SetHorizontalNormalizedPosition(float h) {
    Geometry g;
    if (!Measure(g)) return;
    float hidden = g.content.w - g.view.w;
    float targetMin = hidden <= 0.0f ? g.view.xMin() : g.view.xMin() - Clamp01(h) * hidden;
    MoveContent({targetMin - g.content.xMin(), 0.0f});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = isActiveAndEnabled(); }

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    RectTransform* view = viewport();
    Canvas* canvas = view ? view->canvas() : nullptr;
    auto vf = view ? view->frame() : std::nullopt;
    if (!canvas || !vf) return;
    auto screenToView = (canvas->canvasToScreen() * vf->toCanvas).Inverse();
    if (!screenToView) return;
    // The drag is a difference, not a position, so it is converted as a vector. Directions are
    // switched off in viewport space, before MoveContent turns the delta into the parent's axes.
    Vec2 d = screenToView->ApplyVector(data.delta);
    if (!horizontal_) d.x = 0.0f;
    if (!vertical_) d.y = 0.0f;
    MoveContent(d);
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() { Clamp(); }

}  // namespace host
