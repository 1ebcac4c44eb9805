#pragma once
// A curve of keyframes evaluated with cubic Hermite segments (value and in/out tangents per key).
// Both ends are clamped: before the first key the curve holds the first value, after the last key
// the last value. Game code evaluates curves directly or hands one to a tween as its ease.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key; an infinite one holds the value until the next key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both keys: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Keeps the keys sorted by time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the last key (0 for an empty curve).
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
