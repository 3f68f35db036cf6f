#pragma once
// A 2-D affine map (rotation, scale, shear, translation) for the render model:
//   x' = a x + c y + tx,   y' = b x + d y + ty.

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/math.hpp"

namespace host {

struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 Identity() { return {}; }
    static Affine2 Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    // Scale, then rotate counter-clockwise by `degrees`, then translate.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Without the translation.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `o` (o first).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // Nothing when the map squashes the plane (a zero scale): such a thing covers no area.
    std::optional<Affine2> Inverse() const {
        float det = Determinant();
        if (!(std::fabs(det) > 1e-12f)) return std::nullopt;
        float id = 1.0f / det;
        Affine2 r{d * id, -b * id, -c * id, a * id, 0.0f, 0.0f};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Length of the unit vectors along x and y after the map.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // The axis-aligned bounds of rectangle `r` after the map.
    Rect ApplyBounds(const Rect& r) const {
        Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
        Vec2 mn = Apply(corners[0]), mx = mn;
        for (int i = 1; i < 4; ++i) {
            Vec2 p = Apply(corners[i]);
            mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
            mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
        }
        return Rect::FromMinMax(mn, mx);
    }
};

}  // namespace host
