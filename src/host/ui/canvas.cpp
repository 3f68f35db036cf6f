/*
 * Maps between canvas units and window pixels, reading the window size afresh on each call, so a
 * resize needs no update here.
 */
#include "host/ui/canvas.hpp"

#include <algorithm>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/render/render_registry.hpp"

namespace host {

namespace {
Vec2 Window() {
    Engine* e = Engine::Current();
    return e ? e->backend().WindowSize() : Vec2{};
}
}  // namespace

Canvas::Canvas() : registry_(CurrentRenderRegistry()) {
    if (registry_) registry_->canvases.push_back(this);
}

Canvas::~Canvas() {
    if (registry_) RenderRegistry::Remove(registry_->canvases, this);
}

void Canvas::SetReferenceResolution(Vec2 size) {
    // Negated so that NaN is refused too; scaleFactor divides by both.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        Log::Warning("Canvas::SetReferenceResolution: the size must be positive");
        return;
    }
    referenceResolution_ = size;
}

float Canvas::scaleFactor() const {
    Vec2 w = Window();
    if (!(w.x > 0.0f && w.y > 0.0f)) return 1.0f;
    // A 1440 x 1920 window with the 720 x 1280 reference gives min(2, 1.5) = 1.5, and so a size of
    // 960 x 1280.
    return std::min(w.x / referenceResolution_.x, w.y / referenceResolution_.y);
}

Vec2 Canvas::size() const {
    Vec2 w = Window();
    if (!(w.x > 0.0f && w.y > 0.0f)) return referenceResolution_;
    return w / scaleFactor();
}

Affine2 Canvas::canvasToScreen() const {
    float s = scaleFactor();
    // The y scale is negative: canvas y = 0 lands on the window's bottom edge, y = size().y on
    // pixel 0.
    return {s, 0.0f, 0.0f, -s, 0.0f, size().y * s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const { return canvasToScreen().Apply(p); }

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    float s = scaleFactor();
    return {p.x / s, size().y - p.y / s};
}

UiFrame Canvas::rootFrame() const {
    Vec2 sz = size();
    return {Rect{0.0f, 0.0f, sz.x, sz.y}, Affine2::Identity()};
}

}  // namespace host
