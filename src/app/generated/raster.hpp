#pragma once
// A small rasteriser for the art made at start-up. Shapes are signed distance functions in
// pixel units (negative inside, y down, pixel centres at +0.5); filling one composites its
// colour over the canvas with anti-aliased edges from the distance. The canvas keeps
// premultiplied float colour and turns into straight-alpha 8-bit RGBA at the end.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/math.hpp"

namespace app::generated {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

using Sdf = std::function<float(host::Vec2)>;
using Paint = std::function<host::Color(host::Vec2)>;

// Shapes (distance in pixels; exact or a close bound).
namespace shape {
Sdf Circle(host::Vec2 centre, float radius);
// A rectangle of half extents `half` with corners rounded by `radius`.
Sdf Box(host::Vec2 centre, host::Vec2 half, float radius = 0.0f);
// A segment with round caps of `radius` (a capsule).
Sdf Segment(host::Vec2 a, host::Vec2 b, float radius);
// A simple polygon (either winding).
Sdf Polygon(std::vector<host::Vec2> points);
// A regular polygon with `sides` corners on a circle of `radius`; `degrees` turns it
// (0: the first corner straight up).
Sdf Regular(host::Vec2 centre, float radius, int sides, float degrees = 0.0f);
// A star with `points` tips between `outer` and `inner` radii, first tip up.
Sdf Star(host::Vec2 centre, float outer, float inner, int points, float degrees = 0.0f);
// A band of half-width `halfWidth` along a circle, from angle `fromDeg` to `toDeg` (degrees,
// 0 = right, growing clockwise on screen), with round ends. A full turn is a ring.
Sdf Arc(host::Vec2 centre, float radius, float halfWidth, float fromDeg, float toDeg);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);  // a without b
Sdf Intersect(Sdf a, Sdf b);
// Grown (positive) or shrunk (negative) by `amount` pixels.
Sdf Offset(Sdf a, float amount);
// The outline of `a`, `halfWidth` to each side of its edge.
Sdf Outline(Sdf a, float halfWidth);
}  // namespace shape

// Paints.
Paint Solid(host::Color c);
// From `top` at y0 to `bottom` at y1 (clamped beyond).
Paint VerticalGradient(host::Color top, host::Color bottom, float y0, float y1);
// From `inner` at the centre to `outer` at `radius`.
Paint RadialGradient(host::Vec2 centre, float radius, host::Color inner, host::Color outer);

// From 0xRRGGBB.
host::Color Hex(std::uint32_t rgb, float alpha = 1.0f);
// Lighter (amount > 0) or darker (amount < 0), keeping alpha.
host::Color Shade(host::Color c, float amount);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const Sdf& shape, host::Color color);
    void Fill(const Sdf& shape, const Paint& paint);
    // Coverage fades over `softness` pixels outside the edge (shadows, glows).
    void FillSoft(const Sdf& shape, host::Color color, float softness);
    // Draws `image` scaled into `dst` (area-averaged when shrinking, linear when growing),
    // its colours multiplied by `tint`.
    void Draw(const RgbaImage& image, host::Rect dst, host::Color tint = host::Color::White());
    RgbaImage ToImage() const;

private:
    void Blend(int x, int y, host::Color c, float coverage);
    void FillWith(const Sdf& shape, const Paint& paint, float softness);

    int width_;
    int height_;
    std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace app::generated
