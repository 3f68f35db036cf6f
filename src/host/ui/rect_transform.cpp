/*
 * Works out where UI elements lie, on demand, by composing placements from the canvas downwards.
 * FrameOf climbs the parents to the outermost canvas, then applies ChildFrame at each level back
 * down to the object; the rectangles, bounds and point conversions of RectTransform build on that
 * result. The position is kept in the object's transform but the size in sizeDelta_, so the offset
 * setters have to change both.
 */
#include "host/ui/rect_transform.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/ui/canvas.hpp"

namespace host {

namespace {

// Stands in for objects that have no RectTransform. The values differ from those of a newly made
// RectTransform, which is 100 x 100 at its parent's centre.
struct Layout {
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0.0f, 0.0f};
};

}  // namespace

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
    Layout l;
    if (const auto* rt = child.GetComponentCached<RectTransform>()) {
        l.anchorMin = rt->anchorMin();
        l.anchorMax = rt->anchorMax();
        l.pivot = rt->pivot();
        l.sizeDelta = rt->sizeDelta();
    }
    const Rect& p = parent.rect;
    Vec2 aMin{p.x + l.anchorMin.x * p.w, p.y + l.anchorMin.y * p.h};
    Vec2 aMax{p.x + l.anchorMax.x * p.w, p.y + l.anchorMax.y * p.h};
    // Anchors 0 and 1 in a 400-wide parent with a sizeDelta of -20 give a width of 380; with equal
    // anchors the size is sizeDelta itself.
    Vec2 size = (aMax - aMin) + l.sizeDelta;
    const Transform& t = child.transform();
    Vec3 lp = t.localPosition();
    Vec2 pivotPos = aMin + Vec2::Scale(aMax - aMin, l.pivot) + Vec2{lp.x, lp.y};
    Vec3 s = t.localScale();
    UiFrame f;
    f.rect = {-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y};
    // The child's own transform applies first, then the parent's. Because f.rect is relative to
    // the pivot, turning and scaling happen about that point.
    f.toCanvas = parent.toCanvas * Affine2::TRS(pivotPos, t.localEulerAngles().z, {s.x, s.y});
    return f;
}

Canvas* CanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

std::optional<UiFrame> FrameOf(const GameObject& object) {
    // The chain from the canvas object down to `object`.
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    const GameObject* canvasObject = nullptr;
    // The climb goes on past the first canvas found, so a nested canvas is laid out like an
    // ordinary element of the outermost one.
    for (const GameObject* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (auto* c = o->GetComponent<Canvas>()) {
            canvas = c;
            canvasObject = o;
        }
    }
    if (!canvas) return std::nullopt;
    while (!chain.empty() && chain.back() != canvasObject) chain.pop_back();
    // Its placement is rootFrame, so ChildFrame must not be applied to it as well. When `object`
    // is the canvas object, the chain ends up empty and rootFrame is returned as it is.
    chain.pop_back();  // the canvas object itself
    UiFrame f = canvas->rootFrame();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = ChildFrame(f, **it);
    return f;
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 old = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, old.z});
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2::Scale(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Vec2::Scale(sizeDelta_, Vec2::One() - pivot_); }

// Moves this corner and leaves the opposite one in place: with size 100, pivot 0.5 and position 0,
// setting -70 gives a delta of -20, size 120 and position -10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    SetAnchoredPosition(anchoredPosition() + Vec2::Scale(delta, Vec2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    SetAnchoredPosition(anchoredPosition() + Vec2::Scale(delta, pivot_));
}

void RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch(float inset) {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {-2.0f * inset, -2.0f * inset};
    SetAnchoredPosition({0.0f, 0.0f});
}

std::optional<UiFrame> RectTransform::frame() const { return FrameOf(*gameObject()); }

Rect RectTransform::rect() const {
    if (auto f = frame()) return f->rect;
    // Not under a canvas: laid out in a parent of zero size.
    return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
}

Rect RectTransform::WorldRect() const {
    auto f = frame();
    return f ? f->toCanvas.ApplyBounds(f->rect) : Rect{};
}

Rect RectTransform::ScreenRect() const {
    auto f = frame();
    Canvas* c = canvas();
    if (!f || !c) return {};
    return (c->canvasToScreen() * f->toCanvas).ApplyBounds(f->rect);
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const {
    auto f = frame();
    return f ? f->toCanvas.Apply(local) : local;
}

std::optional<Vec2> RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    auto f = frame();
    if (!f) return std::nullopt;
    auto inv = f->toCanvas.Inverse();
    // A map that flattens the element, such as a scale of zero, cannot be undone, so no local
    // point exists.
    if (!inv) return std::nullopt;
    return inv->Apply(canvasPoint);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    Canvas* c = canvas();
    return c ? c->CanvasToScreen(LocalToCanvas(local)) : local;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Canvas* c = canvas();
    if (!c) return std::nullopt;
    return CanvasToLocal(c->ScreenToCanvas(screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    auto f = frame();
    auto local = ScreenToLocal(screenPoint);
    // The test runs in the element's own space, so a turned element is matched by its real outline
    // and not by the larger box from ScreenRect.
    return f && local && f->rect.Contains(*local);
}

Canvas* RectTransform::canvas() const { return CanvasOf(*gameObject()); }

}  // namespace host
