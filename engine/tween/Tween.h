#pragma once
// Handles to tweens and sequences: small values (pool index + generation) that stay harmless once
// their tween completed or was killed (IsActive false, every call a no-op). Options chain on the
// handle and return it; a routine can `co_await` one to wait until it completes or is killed.
//
//   Tween t = Tweens::To(getter, setter, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
//
// Timing options (delay, loops) take effect only before the tween first updates and not on a tween
// inside a sequence; such calls log a warning and change nothing. A nested tween is controlled
// through its sequence: Kill, Complete, Pause and Play on it are ignored with a warning, and its
// link and unscaled option are its sequence's.

#include <cstdint>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class SceneObject;

enum class LoopType : uint8_t {
    Restart,      // every loop runs from the start again
    Yoyo,         // odd loops run backwards (the time-reverse of the forward pass)
    Incremental,  // every loop continues from where the previous ended (sequences: as Restart)
};

// What happens to a tween linked to a scene object.
enum class LinkBehaviour : uint8_t {
    KillOnDestroy,   // killed once the object is destroyed (pending destruction counts)
    KillOnDisable,   // also killed while the object is inactive in the hierarchy
    PauseOnDisable,  // stands still while the object is inactive; killed once it is destroyed
};

class TweenId {
  public:
    TweenId() = default;

    // Alive: created and neither completed nor killed (a paused tween is active).
    bool IsActive() const;
    // Active, not paused, and (for a nested tween) its sequence is playing.
    bool IsPlaying() const;
    // Seconds played on its timeline: delay excluded, earlier loops included.
    float Elapsed() const;
    // One loop's length, or every loop's together (-1 for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Stops the tween where it is (OnKill runs); with `complete`, completes it first.
    void Kill(bool complete = false) const;
    // Jumps to the end at once: an endless tween ends with its current loop. With callbacks, every
    // callback on the way runs (OnStart, OnUpdate, OnStepComplete, sequence callbacks, OnComplete,
    // OnKill); without, none does, not even OnKill.
    void Complete(bool withCallbacks = true) const;
    void Pause() const;
    void Play() const;

    // For `co_await`: true until the tween completes or is killed. A nested tween completes the
    // first time its sequence plays it to its end.
    bool KeepWaiting() const;

    bool operator==(const TweenId&) const = default;
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

  protected:
    friend class TweenManager;
    TweenId(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// The options shared by tweens and sequences; each returns the handle for chaining.
template <typename Self>
class TweenOptions : public TweenId {
  public:
    using TweenId::TweenId;

    // Back eases use `overshoot`. On a sequence the ease shapes its whole timeline (default Linear).
    Self SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    // The curve is copied; its last key's time spans the tween's loop, its values are the progress.
    Self SetEase(const AnimationCurve& curve) const;
    Self SetDelay(float seconds) const;
    // `loops` -1 loops endlessly (not allowed inside a sequence, where it counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Unscaled tweens advance by Time::unscaledDeltaTime(): they run while the time scale is 0.
    Self SetUnscaled(bool unscaled = true) const;
    // Any pointer, for Tweens::KillAll and Tweens::CompleteAll; never dereferenced.
    Self SetTarget(const void* target) const;
    Self SetLink(SceneObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const;

    // Callbacks (at most kInplaceFunctionCapacity bytes of captures; no allocation). As with a
    // std::function, a callback must not replace itself while it runs.
    Self OnStart(TweenCallback callback) const;         // first update after the delay
    Self OnUpdate(TweenCallback callback) const;        // after every update that moved it
    Self OnStepComplete(TweenCallback callback) const;  // at the end of every loop
    Self OnComplete(TweenCallback callback) const;      // at the end of the last loop
    Self OnKill(TweenCallback callback) const;          // when it goes away, completed or killed

  private:
    Self self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
  public:
    Tween() = default;

    // The end value is taken relative to the start (end = start + end), resolved when it starts.
    Tween SetRelative(bool relative = true) const;

  private:
    friend class TweenManager;
    using TweenOptions<Tween>::TweenOptions;
};

}  // namespace engine
