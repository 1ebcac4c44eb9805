#pragma once
// A timeline of tweens, nested sequences, intervals and callbacks, itself played like a tween
// (delay, loops, unscaled time, callbacks). Build it before it first updates: once started, or once
// nested in another sequence, it is locked and further additions log an error.
//
// Times: Append places at the current end; Join at the time of the last Append/Join/Insert; Insert
// at a given time. A nested tween's delay shifts its place; its own loops stay (endless counts as 1).
// Callbacks run when the playhead crosses their time, in timeline order, also on the backward pass
// of a yoyo loop; a nested tween's OnStart/OnUpdate/OnComplete run as the sequence plays it.

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
  public:
    Sequence() = default;

    // The tween or sequence must be fresh: not started and not in another sequence.
    Sequence Append(TweenId tween) const;
    Sequence Join(TweenId tween) const;
    Sequence Insert(float atSeconds, TweenId tween) const;
    Sequence AppendInterval(float seconds) const;
    // Shifts everything added so far later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    // A callback beyond the current end extends the sequence to its time.
    Sequence InsertCallback(float atSeconds, TweenCallback callback) const;

  private:
    friend class TweenManager;
    using TweenOptions<Sequence>::TweenOptions;
};

}  // namespace engine
