/*
 * Plays one clip at a time by applying its tracks and raising its events as time passes. Play sets
 * the clip and its first pose; Update then advances time_, and Apply runs before Fire, so
 * listeners see the new pose. Play also raises plays_, which Update and Fire compare after each
 * listener call, because a listener may have started another clip in the meantime.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame deltas add up with rounding: 30 steps of 1/60 s reach an event at 0.5 s.
constexpr float kTolerance = 1e-5f;

// Fire raises events in list order; the stable sort keeps events of equal time as they were
// written.
TimelineClip Sorted(TimelineClip clip) {
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

// The track owns its curve and setter. The setter must not be empty, as it is called unchecked.
TimelineTrack TimelineClip::Curve(AnimationCurve curve, std::function<void(float)> setter) {
    return
        [curve = std::move(curve), setter = std::move(setter)](float time) { setter(curve.Evaluate(time)); };
}

Timeline::Timeline(TimelineDef def)
    : clips_(std::make_move_iterator(def.clips.begin()), std::make_move_iterator(def.clips.end())),
      defaultClip_(std::move(def.defaultClip)),
      unscaled_(def.unscaledTime) {
    for (TimelineClip& c : clips_) c = Sorted(std::move(c));
}

int Timeline::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so ids can be computed once and kept.
    uint32_t h = 2166136261u;
    // unsigned char keeps bytes above 127 from being sign-extended, which would change the hash
    // between platforms.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Timeline::AddClip(TimelineClip clip) {
    clips_.push_back(std::move(clip));
}

void Timeline::AddState(std::string_view parameter, int value, std::string clip) {
    states_.push_back({StringToHash(parameter), value, std::move(clip)});
}

const TimelineClip* Timeline::Find(const std::string& name) const {
    for (const TimelineClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Timeline::Play(const std::string& clip) {
    const TimelineClip* c = Find(clip);
    // Counted before the lookup result is used, so a Play with an unknown name also ends the pass
    // in progress.
    ++plays_;
    if (!c) {
        Log::Warning("Timeline '{}': no clip '{}'", name(), clip);
        playing_ = nullptr;
        return;
    }
    playing_ = c;
    current_ = c->name;
    time_ = 0;
    // Events at 0 wait for the next Update; only the pose is applied now.
    atStart_ = true;
    Apply(0);
}

void Timeline::Stop() {
    playing_ = nullptr;
}

void Timeline::SetInteger(int id, int value) {
    auto it = parameters_.find(id);
    int old = it == parameters_.end() ? 0 : it->second;
    parameters_[id] = value;
    // Setting the same value again does not restart the clip.
    if (old == value && it != parameters_.end()) return;
    for (const State& s : states_)
        if (s.parameter == id && s.value == value) {
            Play(s.clip);
            return;
        }
}

int Timeline::GetInteger(int id) const {
    auto it = parameters_.find(id);
    return it == parameters_.end() ? 0 : it->second;
}

void Timeline::OnEnable() {
    // The first matching state in the order added wins. A parameter never set reads as 0, so a
    // state for 0 matches.
    for (const State& s : states_)
        if (GetInteger(s.parameter) == s.value) {
            Play(s.clip);
            return;
        }
    if (!defaultClip_.empty()) Play(defaultClip_);
}

void Timeline::Apply(float time) const {
    if (!playing_) return;
    for (const TimelineTrack& track : playing_->tracks)
        if (track) track(time);
}

bool Timeline::Fire(float from, float to, bool includeFrom) {
    const uint64_t play = plays_;
    const TimelineClip* clip = playing_;
    // Both bounds move by the same tolerance, so an event fires once: with to = 0.499995 an event
    // at 0.5 fires now, and the next call starts behind it. The -1 lets events at 0 in.
    const float lo = includeFrom ? -1.0f : from + kTolerance, hi = to + kTolerance;
    for (const TimelineEvent& e : clip->events) {
        if (e.time <= lo || e.time > hi) continue;
        onEvent.Invoke(e.name);
        if (plays_ != play) return false;
    }
    return true;
}

void Timeline::Update() {
    if (!playing_) return;
    float dt = unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const TimelineClip* clip = playing_;
    const uint64_t play = plays_;
    float from = time_;
    float to = time_ + dt;
    bool includeFrom = atStart_;
    atStart_ = false;
    const float length = std::max(0.0f, clip->length);
    // One long frame can finish several passes: length 1, time 0.9 and a delta of 2.3 end three
    // passes and leave time_ at 0.2.
    while (to + kTolerance >= length) {
        // The end of a pass: its remaining events, the end, then a new pass or a stop.
        time_ = length;
        Apply(length);
        // Returns without touching time_ or playing_, which now belong to the newly started clip.
        if (!Fire(from, length, includeFrom)) return;
        onClipEnd.Invoke(clip->name);
        if (plays_ != play) return;
        // A looping clip of zero length must stop too, since subtracting 0 would never end the
        // loop.
        if (!clip->loop || length <= 0) {
            playing_ = nullptr;
            return;
        }
        to -= length;
        from = 0;
        includeFrom = true;
    }
    time_ = to;
    Apply(to);
    Fire(from, to, includeFrom);
}

}  // namespace engine
