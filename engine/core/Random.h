#pragma once
// The seedable random generator. `Random` is the engine-wide stream (seeded by the engine at start-up,
// `--seed`); `Rng` is a private stream for code that must not disturb it.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Rng {
  public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1].
    float Value();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform point in the unit disc, and on its edge.
    Vec2 InsideUnitCircle();
    Vec2 OnUnitCircle();

  private:
    uint64_t state_ = 0, inc_ = 0;
};

class Random {
  public:
    static void InitState(uint64_t seed) { Global().Seed(seed); }
    static float Value() { return Global().Value(); }
    static int Range(int minInclusive, int maxExclusive) {
        return Global().Range(minInclusive, maxExclusive);
    }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
    static Vec2 OnUnitCircle() { return Global().OnUnitCircle(); }
    static Rng& Global();
};

}  // namespace engine
