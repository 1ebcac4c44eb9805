/*
 * Does the engine's geometry and colour arithmetic on values, with no shared state. A transform is
 * built by Affine::TRS from an angle in degrees, chained with operator*, used through Apply or
 * ApplyVector, and undone with Inverse. The == operators compare floats exactly;
 * Mathf::Approximately is the tolerant test for single floats. Mathf::Lerp limits its parameter to
 * 0..1, while the Lerp overloads for vectors and colours do not.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles and the 2D affine matrix
// used by transforms. Plain aggregates, cheap to copy.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vec2& operator-=(Vec2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared limit, such as 25 for a distance of 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Lets a Vec2 go where a Vec3 is expected, with z set to 0, so a trip through xy() and back
    // loses the old z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine it stands in for
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vec3& operator-=(Vec3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // Unit vector, or zero when the length is below 1e-5 (too short to have a direction).
    Vec3 Normalized() const {
        float len = Length();
        // A NaN length also fails this comparison and yields zero.
        return len > 1e-5f ? *this / len : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Linear colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // From 0xRRGGBB or 0xRRGGBBAA written as a hex literal.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Hex(0xFF8000) gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        // Minimum edges are inside and maximum edges outside, so a point on the edge shared by two
        // adjoining rectangles belongs to one of them: {0, 0, 10, 10} holds (0, 5) but not (10,
        // 5).
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // True when the interiors intersect; rectangles that only touch at an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) {
        // Corners are not sorted: x1 below x0 gives a negative width, and Contains is then false
        // for every point.
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// 2D affine transform (column vectors): p' = [a c; b d] p + (tx, ty). z passes through unchanged.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as suits directions and sizes; Apply is for positions.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Affine operator*(const Affine& o) const {
        // The right operand acts first. With A moving by (10, 0) and B scaling by 2, A * B takes
        // (1, 0) to (2, 0) and then (12, 0), while B * A takes it to (22, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    Affine Inverse() const {
        float det = Determinant();
        // A matrix that flattens the plane, such as one with a zero scale on an axis, has no
        // inverse; the caller gets the identity and no other sign of it.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is the old one sent through the inverted linear part and negated. For scale 2
        // and tx 10, ia is 0.5 and the new tx is -5, so 12 maps back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine TRS(Vec2 t, float rotationDeg, Vec2 s) {
        float r = rotationDeg * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        // Scales first, then rotates, then moves: t = (5, 0), 90 degrees and s = (2, 1) take (1,
        // 0) to (2, 0), (0, 2) and finally about (5, 2).
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) {
    // The upper bound is applied last, so it wins if lo is greater than hi.
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int RoundToInt(float v) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude but at least 8e-6, which takes over
    // below magnitude 8. Around 1000 it is 0.001; near zero the floor keeps tiny differences
    // equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
}  // namespace Mathf

inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    // A t outside 0..1 runs past the ends: from 0 to 10, t = 1.5 gives 15, where Mathf::Lerp would
    // stop at 10.
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
