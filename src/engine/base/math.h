/*
 * Supplies the small value types that geometry and colour are computed with, all held by value and
 * free of shared state. Vec2 carries the basic arithmetic; Rect builds its corners and
 * intersections from it, and Affine maps it either as a point or as a direction. Colours are mixed
 * as floats in Color and turned into bytes by Color32::From. Apart from Clamp01 and that
 * conversion, inputs are not range-checked, so interpolation can overshoot and channels can leave
 * 0..1.
 */
#pragma once

// Plain 2D value types of the engine. Space is y-up everywhere: screen points, canvas units and
// picture points all grow upward, with the origin at the bottom-left corner.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies component by component, unlike operator* which takes one factor for both axes.
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares floats exactly, so two results reached by different roundings can differ.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::hypot(x, y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped: from (0, 0) to (10, 20) with t = 1.5 gives (15, 30).
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is wanted, with z = 0. XY()
    // goes back and drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Does not sort the corners; a max below min gives a negative size, which Empty() reports as
    // empty.
    static constexpr Rect MinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    // Strict comparisons: rectangles spanning x 0..10 and 10..20 only touch and do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    Rect Intersect(const Rect& o) const {
        Vec2 min{std::max(x, o.x), std::max(y, o.y)};
        Vec2 max{std::min(XMax(), o.XMax()), std::min(YMax(), o.YMax())};
        // Without an overlap the far corner is pulled back to min, so the size is zero and never
        // negative. For x 0..10 and 15..20, min is 15 and max 10, which becomes 15 with width 0.
        if (max.x < min.x) max.x = min.x;
        if (max.y < min.y) max.y = min.y;
        return MinMax(min, max);
    }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    // (a, b) is where the x axis goes and (c, d) where the y axis goes; the defaults are the
    // identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine ScaleBy(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Positive angles turn counter-clockwise in y-up space: 90 degrees takes (1, 0) to about (0,
    // 1).
    static Affine Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // this ∘ o: applies o first.
    Affine operator*(const Affine& o) const {
        // Order matters: Translate({10, 0}) * ScaleBy({2, 2}) takes (1, 0) to (12, 0), the swapped
        // product to (22, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as suits offsets and directions rather than positions.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine Inverse() const {
        float det = Determinant();
        // A map that flattens the plane has no inverse; the answer sends every point to the origin
        // instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone after the linear part is inverted. For scale 2 and tx = 10, ia
        // is 0.5 and the new tx is -5, so 12 returns to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool IsAxisAligned() const { return b == 0 && c == 0; }
};

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f,
                alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

// 8-bit channels, as vertex colours are stored.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    // Clamping comes first because converting a float outside the byte range is undefined. A
    // channel of 0.5 becomes 127.5 and is stored as 128.
    static Color32 From(const Color& c) {
        auto channel = [](float v) {
            // Halves go to the even neighbour, as rounding of colour channels does elsewhere.
            return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    constexpr bool operator==(const Color32&) const = default;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
