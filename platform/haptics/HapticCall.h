#pragma once
// One haptic the game asked for, as the haptics stand-in records it for tests and play logs.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/haptics/HapticPreset.h"

namespace platform::haptics {

struct HapticCall {
    std::string name;                    // "play_preset" or "play_transient"
    std::optional<HapticPreset> preset;  // the preset played; empty for a transient
    float intensity = 0;                 // what was played, clamped to 0..1 (a preset: its pattern's)
    float sharpness = 0;
    int durationMs = 0;
    bool rumbled = false;  // a device took the pulse
    int64_t frame = 0;     // engine::Time::frameCount() at the call
};

}  // namespace platform::haptics
