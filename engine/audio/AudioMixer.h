#pragma once
// The mixing arithmetic, apart from any device so tests can run it on plain buffers. Voices add in
// float with their gain (scale × source gain, which may exceed 1), then the sum saturates at full
// scale: loud one-shots clip instead of wrapping around. With a limiter the sum is limited first, so
// it stays under the limiter's ceiling and never reaches the clamp.

#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {
class AudioLimiter;
}

namespace engine {

class AudioMixer {
  public:
    // Overwrites `out` (interleaved stereo float at AudioClip::kSampleRate) with the voices' next
    // out.size() / 2 frames, clamped to [-1, 1]. Every unpaused voice advances, silent ones too; a
    // looping voice wraps to its start in the same buffer; a voice that reaches its end is marked
    // finished.
    static void Mix(std::span<AudioVoice> voices, std::span<float> out, AudioLimiter* limiter = nullptr);
};

}  // namespace engine
