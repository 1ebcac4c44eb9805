/*
 * Fills a table with one cycle of summed sine harmonics, then reads it back at a phase counted in
 * cycles.
 */
#include "synth/WaveTable.h"

#include <cmath>
#include <numbers>

namespace synth {

WaveTable::WaveTable(const std::vector<float>& amplitudes) : table_(kSize + 1, 0.0f) {
    for (int i = 0; i <= kSize; ++i) {
        double x = 2.0 * std::numbers::pi * i / kSize;
        double v = 0.0;
        for (size_t k = 0; k < amplitudes.size(); ++k) v += amplitudes[k] * std::sin(double(k + 1) * x);
        table_[i] = float(v);
    }
}

float WaveTable::At(double phase) const {
    // floor also wraps negative phases: -0.25 becomes 0.75.
    double cycles = phase - std::floor(phase);
    double pos = cycles * kSize;
    int i = int(pos);
    float frac = float(pos - i);
    // The table's extra last entry closes the cycle, so i + 1 can be read when i is 4095.
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
}

const WaveTable& WaveTable::Sine() {
    static const WaveTable sine({1.0f});
    return sine;
}

}  // namespace synth
