/*
 * Turns a time fraction into eased progress with one closed formula per enumerator. The polynomial
 * and bounce eases share the helpers below, while the others are written out in the switch.
 * Nothing is stored between calls, so the result depends on the arguments alone. The InOut forms
 * join two halves that both give 0.5 at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
// The In curve turned by 180 degrees: time and progress are both counted back from 1. For n = 2, t
// = 0.5 gives 1 - 0.25 = 0.75.
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
// The factor 2^(n-1) makes the first half end at 0.5: for n = 3 it is 4 * 0.125. The second half
// starts at 1 - 1/2, the same value.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness. As n1 is d1 squared, the first reaches 1 at t = 1/d1; each
// later one is shifted to its own low point (0.75, 0.9375, 0.984375) and meets its neighbour at 1.
// At t = 1 the last gives 0.015625 + 0.984375 = 1, so changing one constant opens a gap.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t, float s) {
    constexpr float kElastic = 2 * kPi / 3;
    constexpr float kElasticInOut = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula alone gives 2^-10, about 0.001, at t = 0, so the end is set exactly. The
            // other Expo eases do the same at their ends.
            return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            // Rounding or a t slightly out of range could make the root's argument negative and
            // the result NaN; max prevents that in the Circ eases.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // The overshoot is enlarged because each half covers only half of the change. The
            // halves still meet at 0.5 for any c, as c cancels out there.
            float c = s * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case Ease::InElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // A decaying sine around 1 with a period of 0.3 in t. The 0.75 shift makes the sine
            // start at -1, so the curve leaves from 0.
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which is eased linearly.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match Ease exactly.
    static constexpr const char* kNames[kEaseCount] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Unknown";
}

}  // namespace engine
