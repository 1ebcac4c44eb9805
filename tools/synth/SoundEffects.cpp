/*
 * Builds each clip by layering short rendered notes at fixed or random times, then, except for the
 * click, runs the mix through a reverb, and last through Finish. MixAt grows the buffer to fit
 * each layer, so a clip's starting length is just a minimum. Clips with noise or random timing
 * draw from a local generator, so the order of the draws is part of the sound.
 */
#include "synth/SoundEffects.h"

#include <cmath>

#include "synth/Reverb.h"
#include "synth/Rng.h"
#include "synth/Voices.h"

namespace synth {
namespace {

Signal Silence(double seconds) {
    return Signal(Samples(seconds), 0.0f);
}

void MixAt(Signal& dst, const Signal& src, double atSeconds, float gain) {
    size_t at = Samples(atSeconds);
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    MixInto(dst, src, at, gain);
}

// Every clip ends the same way: the inaudible end of its tail cut, fades so it starts and stops at
// zero, then its peak level.
Signal Finish(Signal s, float peak, double fadeOutSeconds) {
    // Trimming comes first so the fade-out works on the new end, and the peak is set last because
    // the fades can lower it.
    TrimQuietTail(s, 0.002f);  // -54 dB
    FadeEdges(s, 0.002, fadeOutSeconds);
    NormalizePeak(s, peak);
    return s;
}

}  // namespace

Signal MakeClick() {
    Rng rng(0xC11Cu);
    Signal s = Glide(1500.0, 780.0, 0.012, 0.011, 0.06);
    MixAt(s, Noise(0.012, 0.002, 1500.0, 5000.0, rng), 0.0, 0.25f);
    MixAt(s, Glide(420.0, 300.0, 0.02, 0.015, 0.06), 0.0, 0.35f);
    return Finish(s, 0.5f, 0.012);
}

Signal MakeRewardHint() {
    Signal s = Silence(0.3);
    static constexpr int kNotes[] = {86, 90, 93, 98};  // D6 F#6 A6 D7
    // The last bell starts at 0.195 s with a decay of 0.46 s, so it runs to about 2.96 s and
    // stretches the clip far past its initial 0.3 s.
    for (int i = 0; i < 4; ++i) MixAt(s, Bell(MidiToHz(kNotes[i]), 0.28 + 0.06 * i, 1.1), 0.065 * i, 0.55f);
    MixAt(s, Bell(MidiToHz(105), 0.25, 0.6), 0.24, 0.18f);  // A7 shimmer on top
    MixAt(s, Glide(500.0, 1400.0, 0.12, 0.12, 0.3), 0.0, 0.12f);
    // `dry` is not given, so it keeps its default of 1 and the room is added under the full direct
    // sound.
    AddReverb(s, 0.5, {.roomSize = 0.8f, .damping = 0.2f, .wet = 0.25f});
    return Finish(s, 0.7f, 0.25);
}

Signal MakeNewSticker() {
    Signal s = Glide(380.0, 1250.0, 0.06, 0.09, 0.2);
    MixAt(s, Bell(MidiToHz(81), 0.35, 1.0), 0.09, 0.7f);   // A5
    MixAt(s, Bell(MidiToHz(88), 0.4, 1.0), 0.17, 0.65f);   // E6
    MixAt(s, Bell(MidiToHz(97), 0.25, 0.7), 0.25, 0.25f);  // C#7
    AddReverb(s, 0.5, {.roomSize = 0.8f, .damping = 0.25f, .wet = 0.22f});
    return Finish(s, 0.7f, 0.25);
}

Signal MakeAddSticker() {
    Rng rng(0xADDu);
    Signal s = Glide(720.0, 250.0, 0.025, 0.05, 0.22);
    MixAt(s, Glide(140.0, 95.0, 0.04, 0.04, 0.2), 0.0, 0.6f);
    MixAt(s, Noise(0.02, 0.004, 300.0, 2500.0, rng), 0.0, 0.15f);
    AddReverb(s, 0.15, {.roomSize = 0.7f, .damping = 0.4f, .wet = 0.1f});
    return Finish(s, 0.4f, 0.06);
}

Signal MakeConfetti() {
    Rng rng(0xC0F3u);
    Signal s = Silence(1.3);
    MixAt(s, Noise(0.12, 0.02, 900.0, 9000.0, rng), 0.0, 0.8f);
    MixAt(s, Glide(260.0, 120.0, 0.03, 0.03, 0.12), 0.0, 0.4f);
    // High pentatonic notes, crowded just after the pop and thinning out.
    static constexpr int kSparkles[] = {93, 95, 98, 100, 102, 105, 107};
    for (int i = 0; i < 36; ++i) {
        // The power crowds the times towards the pop: a draw of 0.5 becomes 0.287, so about half
        // the sparkles start before 0.29 s.
        double t = 0.02 + 0.95 * std::pow(rng.Unit(), 1.8);
        int note = kSparkles[rng.Below(int(std::size(kSparkles)))];
        // Later sparkles are also quieter: the factor falls from 0.99 at 0.02 s to 0.42 at 0.97 s.
        float gain = float(rng.Range(0.15, 0.35) * (1.0 - 0.6 * t));
        MixAt(s, Bell(MidiToHz(note), rng.Range(0.06, 0.14), 0.5), t, gain);
    }
    AddReverb(s, 0.4, {.roomSize = 0.82f, .damping = 0.2f, .wet = 0.25f});
    return Finish(s, 0.7f, 0.3);
}

Signal MakeNewElementFanfare() {
    Signal s = Silence(0.4);
    static constexpr int kCall[] = {69, 74, 78};  // A4 D5 F#5, then the long A5
    for (int i = 0; i < 3; ++i) MixAt(s, Brass(MidiToHz(kCall[i]), 0.1), 0.12 * i, 0.5f);
    // The long chord enters on the next step of the call's 0.12 s grid.
    MixAt(s, Brass(MidiToHz(81), 0.85), 0.36, 0.55f);
    MixAt(s, Brass(MidiToHz(62), 0.85), 0.36, 0.25f);  // D4 and F#4 under it
    MixAt(s, Brass(MidiToHz(66), 0.85), 0.36, 0.22f);
    MixAt(s, Bell(MidiToHz(98), 0.35, 0.8), 0.38, 0.12f);
    MixAt(s, Bell(MidiToHz(93), 0.35, 0.8), 0.46, 0.1f);
    AddReverb(s, 0.7, {.roomSize = 0.84f, .damping = 0.3f, .wet = 0.22f});
    return Finish(s, 0.75f, 0.3);
}

}  // namespace synth
