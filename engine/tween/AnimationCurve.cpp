/*
 * Keeps keyframes sorted by time and interpolates between the two that surround the requested
 * time. The constructor and both factories go through AddKey, so Evaluate can rely on the order
 * for its binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    keys_.reserve(keys.size());
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float span = timeEnd - timeStart;
    // Keys at the same time would divide by zero, so they get flat tangents.
    float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return {{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

void AnimationCurve::AddKey(Keyframe key) {
    // upper_bound puts a key after those of equal time, so two keys at one time form a step: the
    // earlier added ends the left segment, the later starts the right one.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to s. Linear(0, 0, 2, 10) at 1:
    // 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
