#pragma once
// Clips made in memory for the audio tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

// Every frame holds (left, right).
inline std::shared_ptr<engine::AudioClip> Constant(std::string name, size_t frames, int16_t left,
                                                   int16_t right) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples));
}

// Frame i holds (i + 1, -(i + 1)), so every frame of a mix tells which clip frame it came from.
inline std::shared_ptr<engine::AudioClip> Ramp(std::string name, size_t frames) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.push_back(static_cast<int16_t>(i + 1));
        samples.push_back(static_cast<int16_t>(-static_cast<int>(i + 1)));
    }
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples));
}

constexpr float kUnit = 1.0f / 32768;  // one step of a 16-bit sample, in the mix's float scale

}  // namespace audio_test
