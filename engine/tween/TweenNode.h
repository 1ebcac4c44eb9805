#pragma once
// Internal to engine/tween: the state of one tween or sequence in the pool. Hot fields (what the
// per-frame update reads) come first.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

enum class NodeKind : uint8_t { Tween, Sequence };
enum class ValueMode : uint8_t { Lerp, Punch };

struct SequenceItem {
    double time = 0;
    uint32_t child = 0;  // pool index of a nested tween or sequence; 0 for a callback
    TweenCallback callback;
};

struct TweenNode {
    uint32_t generation = 0;  // 0 while the slot is free
    uint32_t parent = 0;      // pool index of the enclosing sequence; 0 at top level
    NodeKind kind = NodeKind::Tween;
    ValueMode mode = ValueMode::Lerp;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;

    bool alive = false;  // false from the moment it is being released (OnKill sees it inactive)
    bool playing = true;
    bool unscaled = false;
    bool started = false;  // start values read, OnStart ran
    bool atEnd = false;    // the playhead sits at the end of the last loop
    bool completedOnce = false;
    bool readStart = true;  // the start is read through the getter when it starts
    bool relative = false;
    bool useCurve = false;
    bool hasLink = false;
    bool hasGuard = false;
    // Requests made while the tween's root is being played; honoured when that play returns.
    bool busy = false;
    bool killRequested = false;
    bool completeRequested = false;
    bool completeWithCallbacks = false;
    bool finished = false;   // a root that reached its end: released once its play returns
    bool innerFresh = true;  // sequence: its inner playhead was placed silently (callbacks there still due)

    int loops = 1;
    float duration = 0;
    float delay = 0;
    float overshoot = kDefaultOvershoot;
    double delayElapsed = 0;
    double position = 0;  // on its own timeline, loops included, delay excluded

    // What a frame's update touches follows the header on consecutive cache lines.
    TweenSetter setter;
    TweenValue start, end, change;  // Punch: start is the origin, end the punch
    float swings = 1, elasticity = 1;
    TweenCallback onUpdate;
    TweenGetter getter;

    // Sequences: the inner playhead (within one loop, after yoyo and ease).
    double inner = 0;
    double lastInsertTime = 0;
    std::vector<SequenceItem> items;  // sorted by time, stable

    const void* target = nullptr;
    Ref<SceneObject> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    Ref<Object> guard;
    TweenCallback onStart, onStepComplete, onComplete, onKill;
    AnimationCurve curve;

    // Every loop together; infinite for endless loops, 0 for a zero-length tween.
    double Total() const {
        if (duration <= 0) return 0;
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(duration) * loops;
    }
};

}  // namespace engine::detail
