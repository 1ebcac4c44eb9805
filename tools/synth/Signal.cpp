/*
 * Works on whole mono buffers in memory: the mixers add one signal into another, the fades, trim,
 * gain, echo and filter rewrite a signal in place, and ToWav converts the finished floats to
 * 16-bit samples. No state outlives a call, so the echo and the filter start from silence each
 * time.
 */
#include "synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

size_t Samples(double seconds) {
    // Clamped first because a negative length has no size_t equivalent; 0.012 s gives 529 samples.
    return size_t(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void MixInto(Signal& dst, const Signal& src, size_t offset, float gain) {
    for (size_t i = 0; i < src.size() && offset + i < dst.size(); ++i) dst[offset + i] += src[i] * gain;
}

void MixWrapped(Signal& dst, const Signal& src, size_t offset, float gain) {
    if (dst.empty()) return;
    size_t at = offset % dst.size();
    for (float v : src) {
        dst[at] += v * gain;
        if (++at == dst.size()) at = 0;
    }
}

void FadeEdges(Signal& s, double fadeInSeconds, double fadeOutSeconds) {
    auto ramp = [](size_t i, size_t n) {
        return 0.5f - 0.5f * float(std::cos(std::numbers::pi * double(i) / double(n)));
    };
    size_t in = std::min(Samples(fadeInSeconds), s.size());
    size_t out = std::min(Samples(fadeOutSeconds), s.size());
    // i stays below n, so a zero-length fade skips its loop instead of dividing by zero.
    for (size_t i = 0; i < in; ++i) s[i] *= ramp(i, in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= ramp(i, out);
}

void TrimQuietTail(Signal& s, float relativeLevel) {
    float largest = 0.0f;
    for (float v : s) largest = std::max(largest, std::abs(v));
    const float threshold = largest * relativeLevel;
    // base() points just past the sample found. In a silent clip nothing exceeds the zero
    // threshold, so the whole clip is erased.
    auto last = std::find_if(s.rbegin(), s.rend(), [&](float v) { return std::abs(v) > threshold; });
    s.erase(last.base(), s.end());
}

void NormalizePeak(Signal& s, float peak) {
    float largest = 0.0f;
    for (float v : s) largest = std::max(largest, std::abs(v));
    if (largest <= 0.0f) return;
    float gain = peak / largest;
    for (float& v : s) v *= gain;
}

void Echo(Signal& s, size_t delaySamples, float feedback, float mix) {
    if (delaySamples == 0) return;
    std::vector<float> line(delaySamples, 0.0f);
    size_t at = 0;
    for (float& v : s) {
        float delayed = line[at];
        // The line stores the input plus feedback, not the mixed output, so `mix` sets just the
        // level: feedback 0.35 and mix 0.3 give repeats at 0.3, 0.105 and so on.
        line[at] = v + delayed * feedback;
        v += delayed * mix;
        if (++at == delaySamples) at = 0;
    }
}

void LowPass(Signal& s, double cutoffHz) {
    const float a = float(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate));
    float state = 0.0f;
    for (float& v : s) {
        state += a * (v - state);
        v = state;
    }
}

tools::WavFile ToWav(const Signal& s) {
    tools::WavFile wav;
    wav.sampleRate = kSampleRate;
    wav.channels = 1;
    wav.samples.reserve(s.size());
    for (float v : s) wav.samples.push_back(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    return wav;
}

}  // namespace synth
