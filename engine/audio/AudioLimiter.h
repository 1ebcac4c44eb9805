#pragma once
// The master limiter: keeps the mixed output under a ceiling below full scale, so music, effects and
// voices that pile up are turned down together instead of clipping. The gain drops at once to what
// the loudest sample of a frame needs and recovers smoothly over `releaseSeconds`; it keeps its gain
// between buffers, so one limiter belongs to one output stream.

#include <span>

namespace engine {

class AudioLimiter {
  public:
    // -1.2 dBFS: under the -1 dBFS the mix promises, with a margin for the device's own conversion.
    static constexpr float kDefaultCeiling = 0.871f;

    explicit AudioLimiter(float ceiling = kDefaultCeiling, float releaseSeconds = 0.25f);
    // Limits interleaved stereo samples in place.
    void Process(std::span<float> stereo);
    float gain() const { return gain_; }

  private:
    float ceiling_;
    float release_;  // share of the way back to unity gain per frame
    float gain_ = 1;
};

}  // namespace engine
