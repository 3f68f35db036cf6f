/*
 * Turns a sprite, or a plain tinted rectangle, into mesh geometry that shows a chosen fraction of
 * it. PopulateMesh first fits the rectangle to the sprite's proportions if asked, then builds a
 * UvMap from the result and emits one quad or, for a partial radial fill, a triangle fan.
 * Positions have y up while v runs down, so UvMap flips the vertical axis.
 */
#include "host/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/ui/rect_transform.hpp"

namespace host {

Vec2 Image::nativeSize() const { return sprite_ ? Vec2{sprite_->rect.w, sprite_->rect.h} : Vec2{}; }

void Image::SetNativeSize() {
    if (auto* rt = rectTransform(); rt && sprite_) {
        // Bringing the anchors together makes the area between them zero, so sizeDelta alone is
        // the element's size; with stretched anchors the parent's size would be added to it.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(nativeSize());
    }
}

namespace {

// Maps element-space points inside `r` to the sprite's uv rectangle.
struct UvMap {
    Rect r;
    Vec2 uvMin, uvMax;  // uvMin.y is the top edge (v down)
    Vec2 operator()(Vec2 p) const {
        float tx = r.w != 0.0f ? (p.x - r.x) / r.w : 0.0f;
        float ty = r.h != 0.0f ? (p.y - r.y) / r.h : 0.0f;
        return {Lerp(uvMin.x, uvMax.x, tx), Lerp(uvMax.y, uvMin.y, ty)};
    }
};

// The point where a ray from the centre of `r` at `angle` (radians, counter-clockwise from +x)
// leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float angle) {
    Vec2 c = r.center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    float tx = std::fabs(dx) > 1e-7f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-7f ? hh / std::fabs(dy) : 1e30f;
    // The side reached first is where the ray leaves: for a 200 x 100 rectangle at 45 degrees, tx
    // is about 141 and ty about 71, giving a point on the top edge.
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

void AddPolygonFan(Mesh& mesh, const std::vector<Vec2>& boundary, Vec2 center, Color color, const UvMap& uv) {
    if (boundary.size() < 2) return;
    std::uint32_t c = mesh.AddVert(center, color, uv(center));
    std::uint32_t prev = mesh.AddVert(boundary[0], color, uv(boundary[0]));
    for (std::size_t i = 1; i < boundary.size(); ++i) {
        std::uint32_t cur = mesh.AddVert(boundary[i], color, uv(boundary[i]));
        mesh.AddTriangle(c, prev, cur);
        prev = cur;
    }
}

}  // namespace

void Image::PopulateMesh(Mesh& mesh, const Rect& elementRect) const {
    if (fillAmount_ <= 0.0f) return;
    Rect r = elementRect;
    if (preserveAspect_ && sprite_ && sprite_->rect.w > 0.0f && sprite_->rect.h > 0.0f && r.w > 0.0f && r.h > 0.0f) {
        float spriteAspect = sprite_->rect.w / sprite_->rect.h;
        // A 100 x 50 sprite (aspect 2) in a 300 x 100 rectangle becomes 200 wide, shifted by 50;
        // in 100 x 100 it becomes 50 high, shifted by 25.
        if (r.w / r.h > spriteAspect) {
            float w = r.h * spriteAspect;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / spriteAspect;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    UvMap uv{r, sprite_ ? sprite_->uvMin() : Vec2{0.0f, 0.0f}, sprite_ ? sprite_->uvMax() : Vec2{1.0f, 1.0f}};
    Color c = color();
    if (fillAmount_ >= 1.0f) {
        mesh.AddRect(r, c, uv.uvMin, uv.uvMax);
        return;
    }
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            float w = r.w * fillAmount_;
            // The uvs below come from the cut rectangle, so the sprite is cropped, not squeezed: a
            // fill of 0.25 from the right shows its last quarter. Origins other than 1 fill from
            // the left.
            Rect part = fillOrigin_ == 1 ? Rect{r.xMax() - w, r.y, w, r.h} : Rect{r.x, r.y, w, r.h};
            mesh.AddRect(part, c, uv({part.xMin(), part.yMax()}), uv({part.xMax(), part.yMin()}));
            break;
        }
        case FillMethod::Vertical: {
            float h = r.h * fillAmount_;
            Rect part = fillOrigin_ == 1 ? Rect{r.x, r.yMax() - h, r.w, h} : Rect{r.x, r.y, r.w, h};
            mesh.AddRect(part, c, uv({part.xMin(), part.yMax()}), uv({part.xMax(), part.yMin()}));
            break;
        }
        case FillMethod::Radial360: {
            // Start angle per origin: bottom, right, top, left.
            static const float kStart[4] = {-kPi / 2.0f, 0.0f, kPi / 2.0f, kPi};
            float start = kStart[std::clamp(fillOrigin_, 0, 3)];
            float sweep = 2.0f * kPi * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
            // Boundary: the start ray, every rectangle corner passed on the way, the end ray.
            std::vector<Vec2> boundary;
            boundary.push_back(EdgePoint(r, start));
            Vec2 center = r.center();
            const Vec2 corners[4] = {
                {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}};
            struct Passed {
                float along;
                Vec2 p;
            };
            std::vector<Passed> passed;
            for (const Vec2& k : corners) {
                float a = std::atan2(k.y - center.y, k.x - center.x);
                // Angular distance from the start in the sweep's direction, in 0..2 pi.
                float d = fillClockwise_ ? start - a : a - start;
                // fmod keeps the sign of d, so a negative result needs a full turn added: in a
                // square, clockwise from the bottom, the upper-right corner goes from -3/4 pi to
                // 5/4 pi.
                d = std::fmod(d, 2.0f * kPi);
                if (d < 0.0f) d += 2.0f * kPi;
                // The strict bounds drop a corner lying right on the start or end ray, since
                // EdgePoint already supplies that point.
                if (d > 0.0f && d < std::fabs(sweep)) passed.push_back({d, k});
            }
            // The corners are listed counter-clockwise from the upper right, whatever the start;
            // the fan joins neighbouring points, so they must follow the sweep.
            std::sort(passed.begin(), passed.end(), [](const Passed& x, const Passed& y) { return x.along < y.along; });
            for (const Passed& k : passed) boundary.push_back(k.p);
            boundary.push_back(EdgePoint(r, start + sweep));
            AddPolygonFan(mesh, boundary, center, c, uv);
            break;
        }
    }
}

}  // namespace host
