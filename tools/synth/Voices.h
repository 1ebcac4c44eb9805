#pragma once
// The instruments: each call renders one note, from its onset to the end of its tail, as a fresh
// signal that the caller mixes in at the note's time. Levels are about 1 at the loudest point.

#include "synth/Rng.h"
#include "synth/Signal.h"

namespace synth {

// A struck bar: a few partials (one slightly inharmonic) that decay faster the higher they are.
// `decay` is the fundamental's time constant; `brightness` scales the upper partials.
Signal Bell(double hz, double decay, double brightness = 1.0);
// A soft sustained chord voice: three slightly detuned oscillators with a slow swell and release.
Signal Pad(double hz, double holdSeconds, double attackSeconds, double releaseSeconds, Rng& rng);
// A round, slowly decaying low note.
Signal Bass(double hz, double holdSeconds);
// A brass-like note whose upper harmonics open with its loudness, with a late gentle vibrato.
Signal Brass(double hz, double holdSeconds);
// A sine whose pitch moves exponentially from `fromHz` towards `toHz` while its level decays.
Signal Glide(double fromHz, double toHz, double glideSeconds, double decaySeconds, double lengthSeconds);
// Band-limited noise with a fast attack and an exponential decay.
Signal Noise(double lengthSeconds, double decaySeconds, double lowHz, double highHz, Rng& rng);

}  // namespace synth
