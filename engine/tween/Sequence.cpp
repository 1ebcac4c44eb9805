/*
 * Builds a sequence by editing the node its handle refers to. Each method first gets that node
 * through Editable, then adds an item or moves times, and returns the handle so calls can be
 * chained even when an edit was refused. The node's duration is the append position, and
 * lastInsertTime is the position Join uses.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::SequenceItem;
using detail::TweenNode;

namespace {

// The sequence's node while it may still be built, else null (with a logged error).
TweenNode* Editable(const Sequence& s, TweenManager*& manager) {
    manager = TweenManager::CurrentOrNull();
    TweenNode* n = manager ? manager->Find(s) : nullptr;
    if (n && (n->started || n->parent)) {
        Log::Error("Sequence can't be changed: it has already started or is inside another sequence");
        return nullptr;
    }
    return n;
}

// Items stay sorted by time, and one added later goes behind those of equal time. Tweens come with
// an empty callback, callbacks with child 0.
void AddItem(TweenNode& seq, double time, uint32_t child, TweenCallback callback) {
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), time,
                               [](double t, const SequenceItem& item) { return t < item.time; });
    seq.items.insert(at, SequenceItem{time, child, std::move(callback)});
}

// A negative at means append. With duration 1.5, appending a child with delay 0.25 and Total() 2
// places it at 1.75 and makes the duration 3.75.
void InsertChild(const Sequence& s, double at, TweenId tween, bool join) {
    TweenManager* m = nullptr;
    TweenNode* seq = Editable(s, m);
    if (!seq) return;
    if (join)
        at = seq->lastInsertTime;
    else if (at < 0)
        at = seq->duration;  // append
    TweenNode* child = m->Find(tween);
    float delay = child ? child->delay : 0;
    if (!m->Adopt(s.index(), tween)) return;
    double time = at + delay;
    AddItem(*seq, time, tween.index(), nullptr);
    seq->duration = std::max(seq->duration, static_cast<float>(time + child->Total()));
    // Stored without the delay, so a joined tween lines up with the slot and not with the delayed
    // start.
    seq->lastInsertTime = at;
}

}  // namespace

Sequence Sequence::Append(TweenId tween) const {
    InsertChild(*this, -1, tween, false);
    return *this;
}

Sequence Sequence::Join(TweenId tween) const {
    InsertChild(*this, 0, tween, true);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, TweenId tween) const {
    // Clamped, since a negative time would be taken for an append.
    InsertChild(*this, std::max(0.0f, atSeconds), tween, false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenManager* m = nullptr;
    // lastInsertTime stays, so a Join after an interval still goes beside the last tween.
    if (TweenNode* seq = Editable(*this, m)) seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    TweenManager* m = nullptr;
    TweenNode* seq = Editable(*this, m);
    if (!seq || seconds <= 0) return *this;
    for (SequenceItem& item : seq->items) item.time += seconds;
    seq->duration += seconds;
    // Shifted with the items, or a following Join would land too early.
    seq->lastInsertTime += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    TweenManager* m = nullptr;
    // Takes no time: neither the duration nor the Join position changes.
    if (TweenNode* seq = Editable(*this, m)) AddItem(*seq, seq->duration, 0, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback callback) const {
    TweenManager* m = nullptr;
    if (TweenNode* seq = Editable(*this, m)) {
        double time = std::max(0.0f, atSeconds);
        AddItem(*seq, time, 0, std::move(callback));
        seq->duration = std::max(seq->duration, static_cast<float>(time));
    }
    return *this;
}

}  // namespace engine
