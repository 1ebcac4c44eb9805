#pragma once
// Authored animation, defined in content code: clips of a given length whose tracks set properties
// from the clip's time (a curve, or any function), with named events at chosen times. One clip plays
// at a time, from its start. Integer parameters, set by name or by the name's hash, pick clips through
// states: when a parameter takes a value that a state names, that state's clip starts. Enabling the
// object starts the clip of the state that matches the parameters, else the default clip.
//
// As the playhead crosses an event, onEvent carries its name (events at 0 fire on the clip's first
// frame); a clip that reaches its end raises onClipEnd with its name (a looping one at every wrap) and,
// unless it loops, stops there, holding its last pose. A listener may start another clip: the rest of
// the old clip's events are then dropped. Clips run on game time unless unscaledTime is set.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

struct TimelineEvent {
    float time = 0;
    std::string name;
};

// A property driven by the clip: called with the clip's time on every frame the clip plays.
using TimelineTrack = std::function<void(float time)>;

struct TimelineClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<TimelineEvent> events{};
    std::vector<TimelineTrack> tracks{};

    // A track that sets `setter(curve.Evaluate(time))`.
    static TimelineTrack Curve(AnimationCurve curve, std::function<void(float)> setter);
};

struct TimelineDef {
    std::vector<TimelineClip> clips{};
    std::string defaultClip{};
    bool unscaledTime = false;
};

class Timeline : public Component {
  public:
    explicit Timeline(TimelineDef def = {});

    void AddClip(TimelineClip clip);
    // While `parameter` is `value`, the state's clip is the one to play; it starts when the parameter
    // takes the value.
    void AddState(std::string_view parameter, int value, std::string clip);

    void Play(const std::string& clip);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    // The clip playing, or the last one played; empty before any.
    const std::string& currentClip() const { return current_; }
    float time() const { return time_; }

    static int StringToHash(std::string_view name);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    Event<const std::string&> onEvent;
    Event<const std::string&> onClipEnd;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct State {
        int parameter;
        int value;
        std::string clip;
    };
    const TimelineClip* Find(const std::string& name) const;
    void Apply(float time) const;
    // Raises the events in (from, to], or [from, to] at a clip's start; false when a listener started
    // another clip.
    bool Fire(float from, float to, bool includeFrom);

    std::deque<TimelineClip> clips_;  // a deque: the playing clip stays put when clips are added
    std::string defaultClip_;
    bool unscaled_;
    std::vector<State> states_;
    std::unordered_map<int, int> parameters_;
    const TimelineClip* playing_ = nullptr;
    std::string current_;
    float time_ = 0;
    bool atStart_ = false;
    uint64_t plays_ = 0;  // counts Play and Stop calls, so a listener's is noticed
};

}  // namespace engine
