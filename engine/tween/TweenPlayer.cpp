/*
 * Moves a tween or sequence to a time on its own timeline and runs the callbacks passed on the
 * way. MoveTo picks MoveTween, which renders a value, or MoveSequence, which works down through
 * PlayLoops, MoveInner and PlayRange and back into MoveTo for the nested nodes. A sequence keeps
 * two playheads: `position` spans all its loops, while `inner` is the eased time within one loop.
 * Pass carries the root and the silent flag down this recursion, so a kill of the root requested
 * in a nested callback stops every level.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::detail {

namespace {

struct LoopPoint {
    int64_t loop = 0;
    double local = 0;  // seconds into the loop
};

// The loop a position falls in and how far into it. A position on a loop boundary (within the
// tolerance) is the end of the earlier loop, so a loop's last rendered state is its end.
LoopPoint LocalTime(const TweenNode& n, double position) {
    const double d = n.duration;
    if (position <= 0 || d <= 0) return {0, 0};
    if (n.loops == 1) return {0, d - position < kTimeEpsilon ? d : position};
    // The very end belongs to the last loop: three loops of 1 s at position 3 give {2, 1}, not the
    // start of a fourth. A loop count of 0 or less has no last loop and skips this.
    if (n.loops > 0 && position >= n.Total() - kTimeEpsilon) return {n.loops - 1, d};
    auto k = static_cast<int64_t>(position / d);  // truncation is floor for a positive position
    double local = position - static_cast<double>(k) * d;
    // At position 2 of three 1 s loops, k is 2 and local is 0, which becomes {1, 1}. Returning d
    // itself, not a value near it, lets PlayLoops compare with ==.
    if (k > 0 && local < kTimeEpsilon) return {k - 1, d};
    if (d - local < kTimeEpsilon) local = d;
    return {k, local};
}

// A tween's loop and its progress through it, 0..1.
struct Progress {
    int64_t loop = 0;
    double t = 0;
};

Progress ProgressOf(const TweenNode& n) {
    // Without a duration there is nothing to divide by, so atEnd alone decides between progress 0
    // and 1.
    if (n.duration <= 0 || n.atEnd) return {n.atEnd ? std::max(0, n.loops - 1) : 0, n.atEnd ? 1.0 : 0.0};
    LoopPoint p = LocalTime(n, n.position);
    return {p.loop, p.local >= n.duration ? 1.0 : p.local / n.duration};
}

float EaseAt(const TweenNode& n, double t) {
    if (n.useCurve) return n.curve.Evaluate(static_cast<float>(t) * n.curve.Duration());
    return EaseValue(n.ease, static_cast<float>(t), n.overshoot);
}

// A punch's offset as a share of the punch: `swings` half-waves, each smaller than the one before,
// the backward ones scaled by the elasticity; 0 at both ends.
float PunchWave(float e, float swings, float elasticity) {
    if (e <= 0 || e >= 1) return 0;
    float x = e * swings;
    // With 4 swings and e = 0.375, x is 1.5: swing 1 at its peak, with amplitude (4 - 1) / 4 =
    // 0.75. Swing 1 is odd, so at elasticity 0.5 the result is -0.375.
    float swing = std::floor(x);
    float amplitude = (swings - swing) / swings;
    float wave = std::sin((x - swing) * kPi) * amplitude;
    return static_cast<int>(swing) % 2 == 0 ? wave : -wave * elasticity;
}

bool Reached(double time, double total) {
    return time >= total - kTimeEpsilon;
}

}  // namespace

// A position on a loop's end counts that loop as done: three 1 s loops at position 2 are in loop 1
// with progress 1, which gives 2.
int64_t TweenPlayer::CompletedLoops(const TweenNode& n) {
    if (n.atEnd) return std::max(1, n.loops);
    if (n.duration <= 0 || n.position <= 0) return 0;
    Progress p = ProgressOf(n);
    return p.loop + (p.t >= 1 ? 1 : 0);
}

void TweenPlayer::MoveTo(TweenNode& node, double time, const TweenNode& root, bool silent) {
    Pass pass{root, silent};
    if (node.kind == NodeKind::Sequence)
        MoveSequence(node, time, pass);
    else
        MoveTween(node, time, pass);
}

// Fixes the values the tween runs between, once, on its first move. A relative end becomes
// absolute here: start 3 and end 2 give end 5 and change 2. A punch returns early because its
// `end` stays an offset from the start.
void TweenPlayer::Startup(TweenNode& n) {
    if (n.readStart && n.getter) n.start = n.getter();
    if (n.mode != ValueMode::Lerp) return;
    for (int i = 0; i < 4; ++i) {
        if (n.relative) n.end.v[i] += n.start.v[i];
        n.change.v[i] = n.end.v[i] - n.start.v[i];
    }
}

void TweenPlayer::Render(TweenNode& n) {
    Progress p = ProgressOf(n);
    double t = p.t;
    // Odd loops of a yoyo run from end to start, so progress 0.25 in loop 1 is drawn as 0.75.
    if (n.loopType == LoopType::Yoyo && p.loop % 2 == 1) t = 1 - t;
    TweenValue v;
    if (n.mode == ValueMode::Punch) {
        float w = t <= 0 || t >= 1 ? 0 : PunchWave(EaseAt(n, t), n.swings, n.elasticity);
        for (int i = 0; i < 4; ++i) v.v[i] = n.start.v[i] + n.end.v[i] * w;
    } else {
        // Each finished incremental loop shifts the value by one whole change: from 0 to 10 with
        // linear ease, halfway through loop 2 gives 5 + 20 = 25.
        float loopsBefore = n.loopType == LoopType::Incremental ? static_cast<float>(p.loop) : 0;
        // The standard eases end exactly on their ends; a curve is taken as drawn.
        const TweenValue* exact = n.useCurve ? nullptr : t >= 1 ? &n.end : t <= 0 ? &n.start : nullptr;
        float e = exact ? 0 : EaseAt(n, t);
        for (int i = 0; i < 4; ++i) {
            float base = exact ? exact->v[i] : n.start.v[i] + n.change.v[i] * e;
            v.v[i] = loopsBefore != 0 ? base + n.change.v[i] * loopsBefore : base;
        }
    }
    if (n.setter) n.setter(v);
}

// The order matters to callbacks: the start value is read before onStart, and the new value is
// written before onUpdate, onStepComplete and onComplete. A silent move still starts the tween and
// calls its setter.
void TweenPlayer::MoveTween(TweenNode& n, double time, const Pass& pass) {
    double total = n.Total();
    bool reached = Reached(time, total);
    double p = reached ? total : std::clamp(time, 0.0, total);
    // A zero-length tween has position 0 both before and after it is reached, so atEnd must be
    // compared too or it would never complete.
    if (n.started && p == n.position && reached == n.atEnd) return;
    if (!n.started) {
        Startup(n);
        n.started = true;
        if (!pass.silent && n.onStart) {
            n.onStart();
            if (pass.Stopped()) return;
        }
    }
    double old = n.position;
    bool wasAtEnd = n.atEnd;
    // Must be counted before position and atEnd are overwritten; the difference afterwards is the
    // number of loops this move finished.
    int64_t loopsBefore = n.onStepComplete ? CompletedLoops(n) : 0;
    n.position = p;
    n.atEnd = reached;
    if (reached) n.completedOnce = true;
    Render(n);
    if (pass.silent) return;
    if (n.onUpdate) {
        n.onUpdate();
        if (pass.Stopped()) return;
    }
    // True only on the move that arrives at the end, so onComplete does not repeat while the tween
    // stays there.
    bool completing = reached && !wasAtEnd;
    if (p <= old && !completing) return;  // backwards, inside a yoyo sequence
    if (n.onStepComplete) {
        // A move from 0.5 to 2.5 over 1 s loops renders once but calls this twice, for the ends of
        // loops 0 and 1.
        for (int64_t k = CompletedLoops(n) - loopsBefore; k > 0; --k) {
            n.onStepComplete();
            if (pass.Stopped()) return;
        }
    }
    if (completing && n.onComplete) n.onComplete();
}

void TweenPlayer::MoveSequence(TweenNode& s, double time, const Pass& pass) {
    double total = s.Total();
    bool reached = Reached(time, total);
    double p = reached ? total : std::clamp(time, 0.0, total);
    if (s.started && p == s.position && reached == s.atEnd) return;
    bool first = !s.started;
    if (first) {
        s.started = true;
        if (!pass.silent && s.onStart) {
            s.onStart();
            if (pass.Stopped()) return;
        }
    }
    double old = s.position;
    bool wasAtEnd = s.atEnd;
    bool completing = reached && !wasAtEnd;
    if (s.duration <= 0) {
        // An instant: its items play when it is reached, and rewind when it is passed backwards.
        if (completing) {
            // A fresh playhead at 0 makes MoveInner run although it has no distance to cover.
            s.inner = 0;
            s.innerFresh = true;
            MoveInner(s, 0, pass);
            // The items play once however many loops are set; only this callback repeats per loop.
            for (int k = std::max(1, s.loops); k > 0 && !pass.silent && s.onStepComplete && !pass.Stopped();
                 --k)
                s.onStepComplete();
        } else if (!reached) {
            for (size_t i = s.items.size(); i-- > 0;) {
                uint32_t c = s.items[i].child;
                // A time of -1 is clamped to 0 but leaves atEnd false, so even a zero-length child
                // counts as not reached and can play again.
                if (c && pool_[c].started) MoveTo(pool_[c], -1, pass.root, pass.silent);
                if (pass.Stopped()) return;
            }
        }
    } else {
        if (first) MoveInner(s, 0, pass);  // the items at time 0
        if (pass.Stopped()) return;
        PlayLoops(s, old, p, pass);
    }
    if (pass.Stopped()) return;
    // Stored only after the items have played, so their callbacks still see the old position, and
    // a killed move leaves it unchanged.
    s.position = p;
    s.atEnd = reached;
    if (reached) s.completedOnce = true;
    if (pass.silent) return;
    if (s.onUpdate) {
        s.onUpdate();
        if (pass.Stopped()) return;
    }
    if (completing && s.onComplete) s.onComplete();
}

// From 0.8 to 2.3 with 1 s loops this plays 0.8 to 1, 0 to 1 and 0 to 0.3, calling onStepComplete
// after the first two. Moving on from exactly 1 skips loop 0, whose end was already counted.
void TweenPlayer::PlayLoops(TweenNode& s, double from, double to, const Pass& pass) {
    const double d = s.duration;
    const LoopPoint a = LocalTime(s, from), b = LocalTime(s, to);
    // One loop at a time; entering a loop whose inner start differs from where the last one left
    // off (a restart) first places the inner playhead there silently.
    auto play = [&](int64_t loop, double fromLocal, double toLocal) {
        double entry = InnerTime(s, loop, fromLocal);
        if (s.inner != entry) PlaceInner(s, entry, pass);
        MoveInner(s, InnerTime(s, loop, toLocal), pass);
    };
    if (to > from) {
        for (int64_t k = a.loop; k <= b.loop; ++k) {
            double lo = k == a.loop ? a.local : 0, hi = k == b.loop ? b.local : d;
            if (lo == d && k < b.loop) continue;  // already at the end of this loop
            play(k, lo, hi);
            if (pass.Stopped()) return;
            if (hi == d && lo < d && !pass.silent && s.onStepComplete) {
                s.onStepComplete();
                if (pass.Stopped()) return;
            }
        }
    } else {  // backwards, inside a yoyo sequence
        for (int64_t k = a.loop; k >= b.loop; --k) {
            play(k, k == a.loop ? a.local : d, k == b.loop ? b.local : 0);
            if (pass.Stopped()) return;
        }
    }
}

// Maps loop time to the time at which the items are played. In a 2 s linear yoyo, 0.5 s into loop
// 1 is inner time 1.5. An ease may turn back, which makes MoveInner play backwards during a
// forward move; the clamp keeps overshoot within the loop.
double TweenPlayer::InnerTime(const TweenNode& s, int64_t loop, double local) const {
    const double d = s.duration;
    bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    if (!s.useCurve && s.ease == Ease::Linear) return backwards ? d - local : local;
    double f = local / d;
    if (backwards) f = 1 - f;
    return std::clamp(static_cast<double>(EaseAt(s, f)) * d, 0.0, d);
}

void TweenPlayer::PlaceInner(TweenNode& s, double to, const Pass& pass) {
    // Keeps the same root, so a kill is still noticed; nested setters run and put their values
    // back.
    MoveInner(s, to, Pass{pass.root, true});
}

void TweenPlayer::MoveInner(TweenNode& s, double to, const Pass& pass) {
    const double from = s.inner;
    const bool inclusive = s.innerFresh;
    s.inner = to;
    // A silent move ran no callbacks at the point it reached, so the next move includes that
    // point. This is how callbacks at time 0 run again after a restart.
    s.innerFresh = pass.silent;
    if (from == to && !inclusive) return;
    // Split at every event in between (a callback, a nested tween's start or end), so that one long
    // step runs them in time order, as many short steps would.
    double cur = from;
    // The body runs at least once, so a fresh playhead with from == to still plays the items at
    // that time.
    do {
        double next = to >= from ? NextEvent(s, cur, to) : PreviousEvent(s, cur, to);
        PlayRange(s, cur, next, inclusive && cur == from, pass);
        if (pass.Stopped()) return;
        cur = next;
    } while (cur != to);
}

// Returns the closest item start or nested end strictly between the two times, or `limit` if there
// is none. Being strict guarantees that MoveInner's loop advances. It scans all items and so
// relies on no order among them.
double TweenPlayer::NextEvent(const TweenNode& s, double after, double limit) const {
    double next = limit;
    for (const SequenceItem& item : s.items) {
        if (item.time > after && item.time < next) next = item.time;
        if (!item.child) continue;
        double end = item.time + pool_[item.child].Total();
        if (end > after && end < next) next = end;
    }
    return next;
}

double TweenPlayer::PreviousEvent(const TweenNode& s, double before, double limit) const {
    double previous = limit;
    for (const SequenceItem& item : s.items) {
        if (item.time < before && item.time > previous) previous = item.time;
        if (!item.child) continue;
        double end = item.time + pool_[item.child].Total();
        if (end < before && end > previous) previous = end;
    }
    return previous;
}

void TweenPlayer::PlayRange(TweenNode& s, double from, double to, bool inclusive, const Pass& pass) {
    if (to >= from) {
        for (size_t i = 0; i < s.items.size(); ++i) {
            const SequenceItem& item = s.items[i];
            if (item.child == 0) {
                // The range leaves out its start and includes its end, so a callback on the border
                // of two consecutive ranges runs once.
                bool crossed = item.time <= to && (item.time > from || (inclusive && item.time == from));
                if (crossed && !pass.silent && item.callback) item.callback();
            } else {
                TweenNode& c = pool_[item.child];
                // Skips children that lie wholly outside the range; one that merely touches it is
                // passed on, and MoveTo ignores it if nothing changes.
                if (item.time > to || item.time + c.Total() < from) continue;
                MoveTo(c, to - item.time, pass.root, pass.silent);
            }
            if (pass.Stopped()) return;
        }
        return;
    }
    // Backwards, items go in reverse order, so where two children write the same property the
    // earlier one has the last word.
    for (size_t i = s.items.size(); i-- > 0;) {
        const SequenceItem& item = s.items[i];
        if (item.child == 0) {
            bool crossed = item.time >= to && item.time < from;
            if (crossed && !pass.silent && item.callback) item.callback();
        } else {
            TweenNode& c = pool_[item.child];
            // A child that never started has written nothing, so there is nothing to rewind.
            if (!c.started || item.time > from || item.time + c.Total() < to) continue;
            MoveTo(c, to - item.time, pass.root, pass.silent);
        }
        if (pass.Stopped()) return;
    }
}

}  // namespace engine::detail
