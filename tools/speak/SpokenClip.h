#pragma once
// Turns the synthesizer's raw recording into the clip the game plays: silence trimmed from both ends,
// the peak set to -10.5 dBFS (the reveal plays names at volume scale 3, so they must be quiet), short
// fades so the cut never clicks.

#include "common/WavFile.h"

namespace speak {

constexpr double kPeakDbfs = -10.5;

// False when the recording holds nothing but silence; `wav` is then left as it was.
bool PrepareSpokenClip(tools::WavFile& wav);

}  // namespace speak
