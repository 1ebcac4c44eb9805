/*
 * Trims a recording to its audible part, scales it to a fixed peak and fades both ends. The
 * samples are interleaved, so cuts are made on whole frames to keep the channels in step.
 */
#include "speak/SpokenClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace speak {
namespace {
constexpr int kSilence = 131;  // about -48 dBFS
// The margins are longer than the fades, so the fades normally fall in the quiet around the
// speech.
constexpr double kLeadSeconds = 0.01;
constexpr double kTailSeconds = 0.04;
constexpr double kFadeInSeconds = 0.005;
constexpr double kFadeOutSeconds = 0.015;

double Ramp(size_t i, size_t n) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(n));
}
}  // namespace

bool PrepareSpokenClip(tools::WavFile& wav) {
    auto loud = [](int16_t s) { return std::abs(int(s)) >= kSilence; };
    auto first = std::find_if(wav.samples.begin(), wav.samples.end(), loud);
    if (first == wav.samples.end()) return false;
    // base() of the reverse iterator points just past the last loud sample.
    auto last = std::find_if(wav.samples.rbegin(), wav.samples.rend(), loud).base();

    const size_t frame = size_t(wav.channels);
    // Rounds the start down and the end up: in stereo, 5 becomes 4 and 9 becomes 10.
    size_t begin = size_t(first - wav.samples.begin()) / frame * frame;
    size_t end = (size_t(last - wav.samples.begin()) + frame - 1) / frame * frame;
    // The min stops the unsigned subtraction from wrapping below zero.
    begin -= std::min(begin, size_t(kLeadSeconds * wav.sampleRate) * frame);
    end = std::min(wav.samples.size(), end + size_t(kTailSeconds * wav.sampleRate) * frame);

    std::vector<double> clip(wav.samples.begin() + std::ptrdiff_t(begin),
                             wav.samples.begin() + std::ptrdiff_t(end));
    double peak = 0.0;
    for (double v : clip) peak = std::max(peak, std::abs(v));
    // The target is about 9782, so a peak of 20000 gives a gain near 0.49. The peak is at least
    // kSilence here, never zero.
    const double gain = std::pow(10.0, kPeakDbfs / 20.0) * 32767.0 / peak;

    const size_t frames = clip.size() / frame;
    const size_t fadeIn = std::min(frames, size_t(kFadeInSeconds * wav.sampleRate));
    const size_t fadeOut = std::min(frames, size_t(kFadeOutSeconds * wav.sampleRate));
    std::vector<int16_t> out(clip.size());
    for (size_t i = 0; i < clip.size(); ++i) {
        size_t f = i / frame;
        double level = gain;
        if (f < fadeIn) level *= Ramp(f, fadeIn);
        if (frames - 1 - f < fadeOut) level *= Ramp(frames - 1 - f, fadeOut);
        out[i] = int16_t(std::lround(std::clamp(clip[i] * level, -32767.0, 32767.0)));
    }
    wav.samples = std::move(out);
    return true;
}

}  // namespace speak
