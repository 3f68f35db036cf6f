/*
 * Turns shapes and paints, both plain functions of a point, into pixels. The shape builders return
 * closures that own copies of their parameters, so shapes can be nested and outlive the arguments
 * they were built from. Canvas samples a shape at pixel centres, turns distance into coverage and
 * blends the paint over its premultiplied float buffer, so the order of fills decides what ends up
 * on top. ToImage converts that buffer to straight-alpha bytes and leaves the canvas unchanged.
 */
#include "app/generated/raster.hpp"

#include "host/render/box_filter.hpp"

#include <algorithm>
#include <cmath>

namespace app::generated {

using host::Color;
using host::Rect;
using host::Vec2;

namespace shape {

Sdf Circle(Vec2 c, float r) {
    return [=](Vec2 p) { return (p - c).magnitude() - r; };
}

Sdf Box(Vec2 c, Vec2 half, float radius) {
    // Symmetry folds the point into one quadrant, then the distance is taken to a box shrunk by
    // `radius` and reduced by `radius` again, which rounds the corners. With half extents 10 and
    // radius 2, a point 13 right of the centre gives qx = 5, qy = -8 and a distance of 3.
    return [=](Vec2 p) {
        const float qx = std::fabs(p.x - c.x) - half.x + radius;
        const float qy = std::fabs(p.y - c.y) - half.y + radius;
        const float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).magnitude();
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Segment(Vec2 a, Vec2 b, float r) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        const float len2 = Vec2::Dot(ba, ba);
        // Clamping to the segment's ends produces the round caps; when both ends coincide, h = 0
        // leaves a circle about `a`.
        const float h = len2 > 0.0f ? host::Clamp01(Vec2::Dot(pa, ba) / len2) : 0.0f;
        return (pa - ba * h).magnitude() - r;
    };
}

Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        const std::size_t n = v.size();
        // Too few corners to enclose anything: the huge distance makes a fill skip every tile. The
        // test must precede the use of v[0] and n - 1.
        if (n < 3) return 1e9f;
        float d = Vec2::Dot(p - v[0], p - v[0]);
        float s = 1.0f;
        // j trails i by one, so the first edge handled is the closing one from the last corner to
        // the first.
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Vec2 e = v[j] - v[i];
            const Vec2 w = p - v[i];
            // Neighbouring corners must differ, since the edge's squared length is the divisor.
            const float t = host::Clamp01(Vec2::Dot(w, e) / Vec2::Dot(e, e));
            const Vec2 b = w - e * t;
            d = std::min(d, Vec2::Dot(b, b));
            // Each edge crossed by a horizontal ray from the point flips the sign, so an odd
            // number of crossings means inside, whichever way the corners wind. Pairing >= with <
            // counts a corner shared by two edges once.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Sdf Regular(Vec2 c, float r, int sides, float degrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        const float a = (degrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * host::kDeg2Rad;
        // Sine for x and minus cosine for y put angle 0 straight up and turn clockwise, unlike
        // Arc, which starts at the right.
        pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return Polygon(std::move(pts));
}

Sdf Star(Vec2 c, float outer, float inner, int points, float degrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate in half steps: five points give ten corners 36 degrees apart,
        // the even ones on `outer`.
        const float a = (degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * host::kDeg2Rad;
        pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return Polygon(std::move(pts));
}

Sdf Arc(Vec2 c, float r, float hw, float fromDeg, float toDeg) {
    const float span = toDeg - fromDeg;
    const float a0 = fromDeg * host::kDeg2Rad, a1 = toDeg * host::kDeg2Rad;
    const Vec2 e0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
    const Vec2 e1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
    return [=](Vec2 p) {
        const Vec2 d = p - c;
        const float band = std::fabs(d.magnitude() - r) - hw;
        if (span >= 360.0f) return band;
        float a = std::atan2(d.y, d.x) * host::kRad2Deg - fromDeg;
        // Brings the angle past the start into 0 to 360, because fmod keeps the sign of a negative
        // value. For an arc from 300, a point at 10 degrees gives -290, then 70.
        a = std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
        if (a <= span) return band;
        // Outside the span the nearer end point decides, which makes the round ends.
        return std::min((p - e0).magnitude(), (p - e1).magnitude()) - hw;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    // Negating `b` swaps its inside and outside, so the result is inside only where `a` is and `b`
    // is not.
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Offset(Sdf a, float amount) {
    return [a = std::move(a), amount](Vec2 p) { return a(p) - amount; };
}
Sdf Outline(Sdf a, float hw) {
    // The old edge has distance 0 and becomes -hw, the middle of a band 2 * hw thick.
    return [a = std::move(a), hw](Vec2 p) { return std::fabs(a(p)) - hw; };
}

}  // namespace shape

Paint Solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint VerticalGradient(Color top, Color bottom, float y0, float y1) {
    return [=](Vec2 p) {
        // Equal ends would divide by zero; they give `top` everywhere.
        const float t = y1 != y0 ? host::Clamp01((p.y - y0) / (y1 - y0)) : 0.0f;
        return Color::Lerp(top, bottom, t);
    };
}

Paint RadialGradient(Vec2 c, float radius, Color inner, Color outer) {
    // `radius` is a divisor and must not be zero.
    return [=](Vec2 p) { return Color::Lerp(inner, outer, host::Clamp01((p - c).magnitude() / radius)); };
}

Color Hex(std::uint32_t rgb, float alpha) {
    return Color::FromBytes(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                            static_cast<int>(rgb & 0xFF))
        .WithAlpha(alpha);
}

Color Shade(Color c, float amount) {
    // Lightening moves each channel towards 1 and darkening scales it towards 0: 0.5 becomes 0.6
    // at 0.2 and 0.35 at -0.3. Below -1 the channels would turn negative.
    if (amount >= 0.0f)
        return {host::Lerp(c.r, 1.0f, amount), host::Lerp(c.g, 1.0f, amount), host::Lerp(c.b, 1.0f, amount), c.a};
    const float k = 1.0f + amount;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

// Source-over for one pixel. x and y are not checked here; FillWith keeps them within the canvas.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    const float a = host::Clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    float* d = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float keep = 1.0f - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
}

void Canvas::FillWith(const Sdf& shape, const Paint& paint, float softness) {
    // The canvas is visited in tiles: a tile whose centre lies far enough outside the shape
    // is skipped whole, one far enough inside is covered whole. The shapes' distances never
    // overstate the true distance, so neither shortcut changes a pixel.
    constexpr int kTile = 8;
    // Half a tile's diagonal plus a pixel of margin, about 6.66. Pixel centres lie at most 4.95
    // from the tile's centre, so raising kTile is covered by this formula, but lowering the factor
    // could cut edges.
    const float reach = kTile * 0.7072f + 1.0f;
    auto coverageAt = [&](float d) {
        if (softness > 0.0f) {
            const float t = host::Clamp01(1.0f - d / softness);
            return d <= 0.0f ? 1.0f : t * t * (3.0f - 2.0f * t);
        }
        // A pixel centred on the edge gets half coverage; the ramp runs from half a pixel inside
        // to half a pixel outside.
        return host::Clamp01(0.5f - d);
    };
    for (int ty = 0; ty < height_; ty += kTile) {
        for (int tx = 0; tx < width_; tx += kTile) {
            const int x1 = std::min(tx + kTile, width_), y1 = std::min(ty + kTile, height_);
            const float centre = shape({(tx + x1) * 0.5f, (ty + y1) * 0.5f});
            if (centre - softness > reach) continue;
            const bool inside = centre < -reach;
            for (int y = ty; y < y1; ++y) {
                for (int x = tx; x < x1; ++x) {
                    const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    const float coverage = inside ? 1.0f : coverageAt(shape(p));
                    if (coverage > 0.0f) Blend(x, y, paint(p), coverage);
                }
            }
        }
    }
}

void Canvas::Fill(const Sdf& shape, Color color) { FillWith(shape, Solid(color), 0.0f); }
void Canvas::Fill(const Sdf& shape, const Paint& paint) { FillWith(shape, paint, 0.0f); }
void Canvas::FillSoft(const Sdf& shape, Color color, float softness) { FillWith(shape, Solid(color), softness); }

void Canvas::Draw(const RgbaImage& image, Rect dst, Color tint) {
    const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    const int dw = static_cast<int>(std::lround(dst.w)), dh = static_cast<int>(std::lround(dst.h));
    if (dw <= 0 || dh <= 0 || image.width <= 0 || image.height <= 0) return;
    // The filter is separable, so weights are prepared once per destination column and row. They
    // are indexed from the corner of `dst`, so a picture partly off the canvas is clipped, not
    // rescaled.
    const auto tx = host::BoxFilterTaps(0, image.width, dw);
    const auto ty = host::BoxFilterTaps(0, image.height, dh);
    for (int y = 0; y < dh; ++y) {
        if (y0 + y < 0 || y0 + y >= height_) continue;
        for (int x = 0; x < dw; ++x) {
            if (x0 + x < 0 || x0 + x >= width_) continue;
            float r = 0, g = 0, b = 0, a = 0;
            for (const host::BoxFilterTap& vy : ty[y]) {
                for (const host::BoxFilterTap& vx : tx[x]) {
                    const std::uint8_t* s = image.At(vx.index, vy.index);
                    const float w = vx.weight * vy.weight;
                    // Weighting colour by alpha keeps transparent texels from tinting the edges:
                    // opaque red averaged with a clear texel gives r = 0.5, a = 0.5, still pure
                    // red.
                    const float sa = static_cast<float>(s[3]) / 255.0f * w;
                    r += static_cast<float>(s[0]) / 255.0f * sa;
                    g += static_cast<float>(s[1]) / 255.0f * sa;
                    b += static_cast<float>(s[2]) / 255.0f * sa;
                    a += sa;
                }
            }
            // The sums are premultiplied, so the tint's alpha must scale the colours as well as
            // `a`.
            r *= tint.r * tint.a;
            g *= tint.g * tint.a;
            b *= tint.b * tint.a;
            a *= tint.a;
            if (a <= 0.0f) continue;
            float* d = &px_[(static_cast<std::size_t>(y0 + y) * width_ + (x0 + x)) * 4];
            // Weights may add up to slightly over 1; the cap keeps `keep` from going negative.
            const float keep = 1.0f - std::min(a, 1.0f);
            d[0] = r + d[0] * keep;
            d[1] = g + d[1] * keep;
            d[2] = b + d[2] * keep;
            d[3] = a + d[3] * keep;
        }
    }
}

RgbaImage Canvas::ToImage() const {
    RgbaImage out(width_, height_);
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        const float a = host::Clamp01(px_[i + 3]);
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(host::Clamp01(v) * 255.0f)); };
        // Undoes the premultiplying: 0.25 at alpha 0.5 is stored as 128. Clear pixels skip the
        // division and keep the zeros they were created with.
        if (a > 0.0f) {
            out.rgba[i + 0] = byte(px_[i + 0] / a);
            out.rgba[i + 1] = byte(px_[i + 1] / a);
            out.rgba[i + 2] = byte(px_[i + 2] / a);
        }
        out.rgba[i + 3] = byte(a);
    }
    return out;
}

}  // namespace app::generated
