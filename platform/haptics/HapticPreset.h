#pragma once
// The haptics library's ready-made effects, after the feedback kinds phones offer: selection ticks,
// notification patterns and impacts of several weights. Each preset is played as one pulse of a
// fixed strength, sharpness and length (PatternOf), so every backend renders it the same way.

#include <cstdint>
#include <string_view>

namespace platform::haptics {

enum class HapticPreset : uint8_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

struct HapticPattern {
    float intensity = 0;  // 0..1: how strong
    float sharpness = 0;  // 0..1: 0 a dull thud, 1 a crisp tick
    int durationMs = 0;
};

HapticPattern PatternOf(HapticPreset preset);
// The preset's name as written in code ("MediumImpact"); "Unknown" for an out-of-range value.
std::string_view PresetName(HapticPreset preset);

}  // namespace platform::haptics
