#pragma once
// One cycle of a waveform built from harmonic amplitudes, read with linear interpolation. Table reads
// keep the 40-second music render fast where hundreds of oscillators run at once.

#include <vector>

namespace synth {

class WaveTable {
  public:
    // amplitudes[k] is the amplitude of harmonic k + 1.
    explicit WaveTable(const std::vector<float>& amplitudes);
    // The waveform at `phase` cycles (any real number; only the fraction matters).
    float At(double phase) const;

    static const WaveTable& Sine();

  private:
    static constexpr int kSize = 4096;
    std::vector<float> table_;
};

}  // namespace synth
