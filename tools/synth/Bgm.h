#pragma once
// The background music: a calm loop in D major at 72 beats a minute, twelve bars (40 s) of soft pads,
// a round bass and a pentatonic bell melody with echo and room. The loop is seamless to the sample:
// every note's tail and the effects' tails wrap around into its start.

#include "synth/Signal.h"

namespace synth {

Signal MakeBgm();

}  // namespace synth
