/*
 * Turns one 64-bit state into integers, floats and unit-circle points. Draws come from NextU32, so
 * the order of calls shapes later results. Integer ranges and disc points may take several draws,
 * and an empty integer range takes none.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

// PCG32 (O'Neill): small, fast and the same sequence on every platform.
void Rng::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Rng::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float Rng::Value() {
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Rng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the result uniform for spans that do not divide 2^32.
    uint32_t limit = (0u - span) % span;
    // For a span of 10, limit is 6: dropping 0 to 5 leaves 4294967290 values, a multiple of 10.
    uint32_t r;
    do r = NextU32();
    while (r < limit);
    return minInclusive + static_cast<int>(r % span);
}

float Rng::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 Rng::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec2 Rng::OnUnitCircle() {
    float a = Range(0.0f, 2 * kPi);
    return {std::cos(a), std::sin(a)};
}

Rng& Random::Global() {
    static Rng rng;
    return rng;
}

}  // namespace engine
