/*
 * Sums voices into a float buffer, then limits and clamps the total. Each voice carries its own
 * position and finished flag, so successive calls continue where the last one stopped.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLimiter.h"

namespace engine {
namespace {

constexpr float kS16ToFloat = 1.0f / 32768.0f;

void MixVoice(AudioVoice& voice, std::span<float> out) {
    const size_t length = voice.clip ? voice.clip->frames() : 0;
    // An empty clip must leave here: a looping one would never advance in the loop below.
    if (length == 0) {
        voice.finished = true;
        return;
    }
    const int16_t* samples = voice.clip->samples().data();
    const float gain = voice.scale * voice.sourceGain * kS16ToFloat;
    const size_t frames = out.size() / 2;
    size_t done = 0;
    while (done < frames) {
        if (voice.position >= length) {
            if (!voice.loop) break;
            voice.position = 0;
        }
        // Copies up to the nearer of buffer end and clip end. A looping 100 frame clip at position
        // 90 fills 30 frames as 10, then 20 from the start.
        const size_t run = std::min(frames - done, length - voice.position);
        if (gain != 0) {
            const int16_t* in = samples + voice.position * 2;
            float* dst = out.data() + done * 2;
            for (size_t i = 0; i < run * 2; ++i) dst[i] += static_cast<float>(in[i]) * gain;
        }
        voice.position += run;
        done += run;
    }
    // Catches a clip that ends exactly with the buffer, so it is finished now rather than one
    // buffer later.
    if (voice.position >= length) {
        if (voice.loop)
            voice.position = 0;
        else
            voice.finished = true;
    }
}

}  // namespace

void AudioMixer::Mix(std::span<AudioVoice> voices, std::span<float> out, AudioLimiter* limiter) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (auto& voice : voices)
        if (!voice.paused && !voice.finished) MixVoice(voice, out);
    if (limiter) limiter->Process(out);
    for (auto& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
