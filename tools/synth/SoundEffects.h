#pragma once
// The short clips of the sound table. Each starts and ends at silence (fades), peaks below full scale
// and uses its own fixed seed.

#include "synth/Signal.h"

namespace synth {

// A short, soft wooden tick for every button.
Signal MakeClick();
// A bright chime rising over an octave: a hint is ready.
Signal MakeRewardHint();
// A rising swoop that opens into two bell notes: a new sticker is shown.
Signal MakeNewSticker();
// A soft, low plop. The game plays it at twice the volume, so it is authored quieter.
Signal MakeAddSticker();
// A party-popper burst followed by a shower of tiny high sparkles.
Signal MakeConfetti();
// A four-note brass call over a held chord, with a sparkle: a new element is discovered.
Signal MakeNewElementFanfare();

}  // namespace synth
