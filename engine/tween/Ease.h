#pragma once
// The easing functions: Linear and In/Out/InOut of the standard Penner set. Every ease maps 0 to 0
// and 1 to 1; Back and Elastic overshoot in between. Tweens take the library-wide default (OutQuad
// unless changed through Tweens::SetDefaultEase) when they are created.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// How far Back eases pull back and overshoot (10% of the change with the standard value).
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress for a time fraction t in [0, 1]; `overshoot` is used by the Back eases only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);
// The ease's name as written in code ("OutBack"); "Unknown" for an out-of-range value.
const char* EaseName(Ease ease);

}  // namespace engine
