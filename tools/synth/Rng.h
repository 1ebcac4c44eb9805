#pragma once
// PCG32: the synthesizer's own seeded stream. Every clip seeds its own, so the files are the same on
// every build and one clip's changes never shift another's randomness.

#include <cstdint>

namespace synth {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed + kIncrement) { Next(); }

    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        uint32_t shifted = uint32_t(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = uint32_t(old >> 59u);
        return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
    }
    // Uniform in [0, 1).
    double Unit() { return Next() / 4294967296.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform in [0, n); 0 when n is 0.
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }

  private:
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_;
};

}  // namespace synth
