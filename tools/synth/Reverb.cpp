#include "synth/Reverb.h"

namespace synth {
namespace {
// Mutually prime delay lengths (at 44.1 kHz) keep the combs' echoes from lining up into a flutter.
constexpr size_t kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllPassDelays[] = {556, 441, 341, 225};
constexpr float kAllPassFeedback = 0.5f;
// Input and output scales that give the wet signal about the level of the dry one.
constexpr float kInputGain = 0.015f;
constexpr float kWetScale = 3.0f;
}  // namespace

Reverb::Reverb(const ReverbDef& def) : def_(def) {
    for (size_t d : kCombDelays) combs_.push_back({std::vector<float>(d, 0.0f)});
    for (size_t d : kAllPassDelays) allPasses_.push_back({std::vector<float>(d, 0.0f)});
}

void Reverb::Process(Signal& s) {
    for (float& sample : s) {
        const float input = sample * kInputGain;
        float out = 0.0f;
        for (Comb& c : combs_) {
            float y = c.line[c.at];
            c.store = y * (1.0f - def_.damping) + c.store * def_.damping;
            c.line[c.at] = input + c.store * def_.roomSize;
            if (++c.at == c.line.size()) c.at = 0;
            out += y;
        }
        for (AllPass& a : allPasses_) {
            float buffered = a.line[a.at];
            a.line[a.at] = out + buffered * kAllPassFeedback;
            out = buffered - out;
            if (++a.at == a.line.size()) a.at = 0;
        }
        sample = sample * def_.dry + out * def_.wet * kWetScale;
    }
}

void AddReverb(Signal& s, double tailSeconds, const ReverbDef& def) {
    s.resize(s.size() + Samples(tailSeconds), 0.0f);
    Reverb(def).Process(s);
}

}  // namespace synth
