#pragma once
// A small room: eight damped feedback combs in parallel, then four all-passes in series (the classic
// Schroeder-Moorer layout). Linear and time-invariant, so running a loop through it twice and keeping
// the second pass gives a tail that carries over the loop's seam.

#include <vector>

#include "synth/Signal.h"

namespace synth {

struct ReverbDef {
    float roomSize = 0.84f;  // comb feedback: longer tails as it nears 1
    float damping = 0.25f;   // high frequencies die faster as it rises
    float wet = 0.3f;
    float dry = 1.0f;
};

class Reverb {
  public:
    explicit Reverb(const ReverbDef& def = {});
    void Process(Signal& s);

  private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    ReverbDef def_;
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

// Appends `tailSeconds` of silence and runs the clip through a reverb, so the tail rings out in the clip.
void AddReverb(Signal& s, double tailSeconds, const ReverbDef& def);

}  // namespace synth
