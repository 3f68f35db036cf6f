/*
 * Supplies small value types and scalar helpers that are passed and returned by value and hold
 * nothing but floats. The operators work channel by channel or axis by axis and check no ranges,
 * so callers keep divisors nonzero and colours within bounds. Most of it is constexpr and usable
 * in constants; what needs a square root or fabs is not.
 */
#pragma once
// Plain value types of the host: vectors, colours, rectangles and a few scalar helpers.

#include <algorithm>
#include <cmath>

namespace host {

inline constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this to get radians: 90 gives about 1.5708. kRad2Deg goes the other way.
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Expects lo <= hi. The lower bound is tested first, so with the bounds swapped Clamp(5, 10, 0)
// gives 10.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) is 25. Wrap t in Clamp01
// where overshoot is unwanted.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// True when a and b differ by less than a small tolerance scaled to their size.
inline bool Approximately(float a, float b, float epsilon = 1e-5f) {
    // The floor of 1 makes the tolerance absolute for small values and relative for large ones:
    // near 0.1 it is 0.00001, near 1000 it is 0.01. Without the floor, comparing a tiny value with
    // 0 would nearly always fail.
    return std::fabs(a - b) <= epsilon * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; it must not be zero.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Compares the floats exactly, so results of arithmetic that differ by rounding are unequal;
    // Approximately suits those better.
    constexpr bool operator==(const Vec2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths, but the limit must be squared too: (3, 4)
    // gives 25 for a length of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        float m = magnitude();
        // A zero vector has no direction and stays zero, which avoids dividing by 0; (3, 4)
        // becomes (0.6, 0.8).
        return m > 0.0f ? Vec2{x / m, y / m} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    // The host:: prefix is needed because inside the struct the plain name finds this member and
    // hides the scalar Lerp.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {host::Lerp(a.x, b.x, t), host::Lerp(a.y, b.y, t)}; }
    // Component-wise product.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 One() { return {1.0f, 1.0f}; }
};
// Allows the scalar on the left, as in 2.0f * v, which a member operator cannot offer.
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 never turns into a Vec3 with z at 0 unnoticed.
    constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float m = magnitude();
        // As in Vec2, a zero vector stays zero instead of being divided by its length.
        return m > 0.0f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        return {host::Lerp(a.x, b.x, t), host::Lerp(a.y, b.y, t), host::Lerp(a.z, b.z, t)};
    }
    // Component-wise product.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Linear RGBA, each channel 0..1.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it as a
    // tint.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Sums are not clamped and may leave 0..1; alpha is added as well, so two opaque colours give
    // an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel-wise product (tinting).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: White() * 0.5f is half-transparent grey. Follow with WithAlpha to keep the
    // opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {host::Lerp(x.r, y.r, t), host::Lerp(x.g, y.g, t), host::Lerp(x.b, y.b, t), host::Lerp(x.a, y.a, t)};
    }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by 255 maps 255 to exactly 1, and 128 to about 0.502. Values outside 0..255 are
        // not clamped.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Slightly warmer than pure yellow, so it does not equal Color(1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
};

// Axis-aligned rectangle: (x, y) is the minimum corner, w and h the extent.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // Derived from x and w, so changing x moves the whole rectangle rather than resizing it.
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 size() const { return {w, h}; }
    // Inclusive of the minimum edges, exclusive of the maximum edges.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        // The strict comparisons mean rectangles that only share an edge do not overlap: one
        // spanning 0..10 and one starting at 10 fail at 10 < 10.
        return o.x < x + w && o.x + o.w > x && o.y < y + h && o.y + o.h > y;
    }
    constexpr bool operator==(const Rect&) const = default;
    // Expects mn to be the smaller corner: (2, 3) and (10, 8) give a width of 8 and a height of 5.
    // Swapped corners give negative extents, and Contains is then false for every point.
    static constexpr Rect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
};

}  // namespace host
