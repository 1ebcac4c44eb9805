#pragma once
// Mono float audio at the synthesizer's one sample rate, and the few buffer operations every clip uses.

#include <cstddef>
#include <vector>

#include "common/WavFile.h"

namespace synth {

constexpr int kSampleRate = 44100;
using Signal = std::vector<float>;

size_t Samples(double seconds);
double MidiToHz(double note);

// Adds `src` × gain into `dst` from `offset`; what falls past the end is dropped.
void MixInto(Signal& dst, const Signal& src, size_t offset, float gain = 1.0f);
// Adds `src` × gain into `dst` from `offset`, wrapping past the end to the start: a note that rings over
// the end of a loop continues at its beginning, which is what makes the loop seamless.
void MixWrapped(Signal& dst, const Signal& src, size_t offset, float gain = 1.0f);
// Raised-cosine fades over the first and last samples; the first and last sample become zero.
void FadeEdges(Signal& s, double fadeInSeconds, double fadeOutSeconds);
// Drops the end of the clip after its last sample louder than `relativeLevel` × its peak.
void TrimQuietTail(Signal& s, float relativeLevel);
// Scales the clip so its largest magnitude is `peak` (a fraction of full scale).
void NormalizePeak(Signal& s, float peak);
// A feedback delay: each repeat `feedback` times quieter, mixed in at `mix`.
void Echo(Signal& s, size_t delaySamples, float feedback, float mix);
// A one-pole low-pass at `cutoffHz`.
void LowPass(Signal& s, double cutoffHz);
tools::WavFile ToWav(const Signal& s);

}  // namespace synth
