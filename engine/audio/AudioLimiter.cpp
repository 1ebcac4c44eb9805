/*
 * Applies one gain to both channels of each frame, lowering it at once for a peak and easing it
 * back afterwards.
 */
#include "engine/audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// Each frame closes this share of the gap: 0.25 s is 11025 frames, giving about 0.00009. The 1 ms
// minimum avoids dividing by zero.
AudioLimiter::AudioLimiter(float ceiling, float releaseSeconds)
    : ceiling_(ceiling),
      release_(
          1 - std::exp(-1 / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(AudioClip::kSampleRate)))) {
}

void AudioLimiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        float peak = std::max(std::fabs(stereo[i]), std::fabs(stereo[i + 1]));
        // With a ceiling of 0.871, a peak of 1.742 needs a gain of 0.5.
        float needed = peak > ceiling_ ? ceiling_ / peak : 1;
        gain_ = needed < gain_ ? needed : gain_ + (needed - gain_) * release_;
        // Recovery may not overshoot what this frame allows.
        gain_ = std::min(gain_, needed);
        stereo[i] *= gain_;
        stereo[i + 1] *= gain_;
    }
}

}  // namespace engine
