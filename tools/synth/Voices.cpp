/*
 * Renders single notes sample by sample: an oscillator or noise source is shaped by an envelope,
 * in some voices low-passed, and closed with a short fade. Steady pitches can be read straight
 * from the time, while voices whose pitch moves add up their phase instead. Pad and Noise take the
 * caller's generator and advance it, so what they draw shifts whatever the caller draws next.
 */
#include "synth/Voices.h"

#include <algorithm>
#include <cmath>

#include "synth/WaveTable.h"

namespace synth {
namespace {

// 19,845 Hz, a little under half the sample rate; partials above it would fold back as false lower
// tones.
constexpr double kNyquistGuard = 0.45 * kSampleRate;

// Flat at both ends, so an attack starts and lands without a corner; past the attack time it stays
// at 1.
double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Level of a held note: a smooth rise, a hold, then an exponential release that ends at zero.
double HeldLevel(double t, double attack, double hold, double release) {
    double level = attack > 0.0 ? Smooth(t / attack) : 1.0;
    // The exponential gets close to zero but does not reach it. Pad renders five release
    // constants, which leaves about 0.7%, and FadeEdges takes that to zero.
    if (t > hold) level *= std::exp(-(t - hold) / release);
    return level;
}

}  // namespace

Signal Bell(double hz, double decay, double brightness) {
    struct Partial {
        double ratio, amplitude, decayScale;
    };
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.32, 0.55}, {3.0, 0.12, 0.35}, {4.07, 0.06, 0.22}};
    const double attack = 0.004;
    // Six time constants bring the fundamental down to about 0.25% before the closing fade.
    Signal s(Samples(attack + decay * 6.0), 0.0f);
    const WaveTable& sine = WaveTable::Sine();
    for (const Partial& p : kPartials) {
        double f = hz * p.ratio;
        if (f > kNyquistGuard) continue;
        double amp = p.ratio == 1.0 ? p.amplitude : p.amplitude * brightness;
        // The decay per sample, so the loop multiplies once instead of calling exp for each
        // sample.
        const double fall = std::exp(-1.0 / (decay * p.decayScale * kSampleRate));
        double level = amp;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = double(i) / kSampleRate;
            s[i] += float(level * Smooth(t / attack) * sine.At(f * t));
            level *= fall;
        }
    }
    FadeEdges(s, 0.0, 0.02);
    return s;
}

Signal Pad(double hz, double holdSeconds, double attackSeconds, double releaseSeconds, Rng& rng) {
    // Soft odd-and-even harmonics falling as 1/n^2: warm, no buzz.
    static const WaveTable kPadWave({1.0f, 0.25f, 0.11f, 0.06f, 0.04f});
    static constexpr double kDetuneCents[] = {-6.0, 0.0, 6.0};
    Signal s(Samples(holdSeconds + releaseSeconds * 5.0), 0.0f);
    for (double cents : kDetuneCents) {
        // Six cents is a ratio of about 1.0035, or 1.5 Hz at 440 Hz, so the three oscillators beat
        // slowly against each other.
        double f = hz * std::pow(2.0, cents / 1200.0);
        // A random start keeps the oscillators from lining up at the onset. With the sway below,
        // each pad takes four draws; MakeBgm hands the same generator to the melody afterwards, so
        // changing that number changes the tune.
        double phase = rng.Unit();
        double step = f / kSampleRate;
        for (size_t i = 0; i < s.size(); ++i) {
            s[i] += float(kPadWave.At(phase) / 3.0);
            phase += step;
        }
    }
    const double swayHz = 0.15 + 0.1 * rng.Unit();
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kSampleRate;
        double sway = 1.0 + 0.12 * WaveTable::Sine().At(swayHz * t);
        s[i] *= float(HeldLevel(t, attackSeconds, holdSeconds, releaseSeconds) * sway);
    }
    LowPass(s, 1800.0);
    FadeEdges(s, 0.0, 0.05);
    return s;
}

Signal Bass(double hz, double holdSeconds) {
    static const WaveTable kBassWave({1.0f, 0.22f, 0.06f});
    const double release = 0.25;
    Signal s(Samples(holdSeconds + release * 5.0), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kSampleRate;
        // The second exponential makes the note sink during its hold too, as a plucked string
        // does.
        double level = HeldLevel(t, 0.03, holdSeconds, release) * std::exp(-t / 2.5);
        s[i] = float(level * kBassWave.At(hz * t));
    }
    FadeEdges(s, 0.0, 0.02);
    return s;
}

Signal Brass(double hz, double holdSeconds) {
    const double release = 0.09;
    Signal s(Samples(holdSeconds + release * 6.0), 0.0f);
    const WaveTable& sine = WaveTable::Sine();
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kSampleRate;
        double level = HeldLevel(t, 0.035, holdSeconds, release);
        level *= 0.8 + 0.2 * std::exp(-t / 0.08);  // a small bite at the start
        double vibrato = 1.0 + 0.004 * Smooth((t - 0.15) / 0.2) * sine.At(5.2 * t);
        // Phase is accumulated because the frequency varies; computing it as frequency times t
        // would bend the pitch more and more as the note goes on.
        phase += hz * vibrato / kSampleRate;
        double v = 0.0;
        // Higher harmonics raise the level to a higher power, so they fade sooner: at level 0.5
        // the fundamental stays at 0.5, while the twelfth gets 0.5^4.3, about 0.05, before its
        // division by n.
        for (int n = 1; n <= 12 && hz * n < kNyquistGuard; ++n)
            v += std::pow(level, 1.0 + 0.3 * (n - 1)) / n * sine.At(phase * n);
        s[i] = float(v);
    }
    LowPass(s, 5000.0);
    FadeEdges(s, 0.002, 0.02);
    return s;
}

Signal Glide(double fromHz, double toHz, double glideSeconds, double decaySeconds, double lengthSeconds) {
    Signal s(Samples(lengthSeconds), 0.0f);
    const WaveTable& sine = WaveTable::Sine();
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kSampleRate;
        // The exponent runs from 1 to 0, so the pitch starts at `fromHz` and nears `toHz`; both
        // must be positive. Gliding from 1500 to 780 Hz over 0.012 s, it is at about 992 Hz after
        // 0.012 s.
        double f = toHz * std::pow(fromHz / toHz, std::exp(-t / glideSeconds));
        phase += f / kSampleRate;
        s[i] = float(Smooth(t / 0.0015) * std::exp(-t / decaySeconds) * sine.At(phase));
    }
    // Capped at a quarter of the length so that the fade does not swallow a very short clip.
    FadeEdges(s, 0.0, std::min(0.02, lengthSeconds / 4.0));
    return s;
}

Signal Noise(double lengthSeconds, double decaySeconds, double lowHz, double highHz, Rng& rng) {
    Signal s(Samples(lengthSeconds), 0.0f);
    for (float& v : s) v = float(rng.Range(-1.0, 1.0));
    // Band-pass as the difference of two low-passes.
    Signal low = s;
    // `low` was copied before this filter, so both low-passes work on the same raw noise.
    LowPass(s, highHz);
    LowPass(low, lowHz);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kSampleRate;
        s[i] = float((s[i] - low[i]) * Smooth(t / 0.001) * std::exp(-t / decaySeconds));
    }
    // Filtering and decay leave a level that depends on the band, so it is reset to 1 for the
    // caller's gain to mean the same for any band.
    NormalizePeak(s, 1.0f);
    FadeEdges(s, 0.0, std::min(0.01, lengthSeconds / 4.0));
    return s;
}

}  // namespace synth
