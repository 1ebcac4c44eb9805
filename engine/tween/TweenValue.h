#pragma once
// How a tweened value travels inside the library: every supported type packs into four floats, so
// one interpolation path serves float, int, Vec2, Vec3 and Color. An int is interpolated as a float
// and rounded to the nearest whole number (halves away from zero) when it is written.

#include <concepts>

#include "engine/core/Math.h"
#include "engine/tween/InplaceFunction.h"

namespace engine {

struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

template <typename T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static TweenValue Pack(float x) { return {{x, 0, 0, 0}}; }
    static float Unpack(const TweenValue& t) { return t.v[0]; }
};
template <>
struct TweenTraits<int> {
    static TweenValue Pack(int x) { return {{static_cast<float>(x), 0, 0, 0}}; }
    static int Unpack(const TweenValue& t) { return Mathf::RoundToInt(t.v[0]); }
};
template <>
struct TweenTraits<Vec2> {
    static TweenValue Pack(Vec2 x) { return {{x.x, x.y, 0, 0}}; }
    static Vec2 Unpack(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};
template <>
struct TweenTraits<Vec3> {
    static TweenValue Pack(Vec3 x) { return {{x.x, x.y, x.z, 0}}; }
    static Vec3 Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }
};
template <>
struct TweenTraits<Color> {
    static TweenValue Pack(Color x) { return {{x.r, x.g, x.b, x.a}}; }
    static Color Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

// float, int, Vec2, Vec3, Color.
template <typename T>
concept TweenableValue = requires(T x, const TweenValue& t) {
    { TweenTraits<T>::Pack(x) } -> std::same_as<TweenValue>;
    { TweenTraits<T>::Unpack(t) } -> std::same_as<T>;
};
// The values a punch can shake: float, Vec2, Vec3.
template <typename T>
concept PunchableValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

using TweenGetter = InplaceFunction<TweenValue()>;
using TweenSetter = InplaceFunction<void(const TweenValue&)>;
using TweenCallback = InplaceFunction<void()>;

}  // namespace engine
