#pragma once
// Internal to engine/tween: moves tweens and sequences along their timelines. A move renders the
// values at the new time and runs the callbacks the playhead crossed, in timeline order. Only a
// kill of the root interrupts a move; the root's other requests wait until the move returns.

#include <cstdint>

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenPool.h"

namespace engine::detail {

// Positions within this many seconds of a boundary (a loop's end, the tween's end, a delay) count
// as on it, so 60 steps of 1/60 s finish a 1 s tween.
inline constexpr double kTimeEpsilon = 1e-6;

class TweenPlayer {
  public:
    explicit TweenPlayer(TweenPool& pool) : pool_(pool) {}

    // Moves `node` to `time` seconds on its own timeline (loops included, delay excluded; clamped
    // to its length). `root` is the top-level node being played; no callback runs when `silent`.
    void MoveTo(TweenNode& node, double time, const TweenNode& root, bool silent);

    static int64_t CompletedLoops(const TweenNode& node);

  private:
    struct Pass {
        const TweenNode& root;
        bool silent;
        bool Stopped() const { return root.killRequested; }
    };

    void MoveTween(TweenNode& n, double time, const Pass& pass);
    void MoveSequence(TweenNode& s, double time, const Pass& pass);
    void PlayLoops(TweenNode& s, double from, double to, const Pass& pass);
    // Plays a sequence's items from its inner playhead to `to` (one loop's inner time).
    void MoveInner(TweenNode& s, double to, const Pass& pass);
    double NextEvent(const TweenNode& s, double after, double limit) const;
    double PreviousEvent(const TweenNode& s, double before, double limit) const;
    // Runs the items between two inner times with no event strictly between them.
    void PlayRange(TweenNode& s, double from, double to, bool inclusive, const Pass& pass);
    // Places the inner playhead at `to` without callbacks (a restart jumping back to the start).
    void PlaceInner(TweenNode& s, double to, const Pass& pass);
    double InnerTime(const TweenNode& s, int64_t loop, double local) const;
    static void Startup(TweenNode& n);
    static void Render(TweenNode& n);

    TweenPool& pool_;
};

}  // namespace engine::detail
