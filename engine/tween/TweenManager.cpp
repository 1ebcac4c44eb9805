#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

using detail::kTimeEpsilon;
using detail::NodeKind;
using detail::TweenNode;

TweenManager& TweenManager::Current() {
    return Engine::Current().GetSystem<TweenManager>();
}

TweenManager* TweenManager::CurrentOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<TweenManager>() : nullptr;
}

// ---- creation ----------------------------------------------------------------------------------

uint32_t TweenManager::Spawn(NodeKind kind) {
    uint32_t index = pool_.Acquire();
    TweenNode& n = pool_[index];
    n.kind = kind;
    n.ease = kind == NodeKind::Tween ? defaultEase_ : Ease::Linear;
    active_.push_back({index, n.generation});
    return index;
}

Tween TweenManager::CreateTween(TweenGetter getter, TweenSetter setter, const TweenValue& start,
                                const TweenValue& end, float duration, bool readStart) {
    uint32_t index = Spawn(NodeKind::Tween);
    TweenNode& n = pool_[index];
    n.getter = std::move(getter);
    n.setter = std::move(setter);
    n.start = start;
    n.end = end;
    n.duration = std::max(0.0f, duration);
    n.readStart = readStart;
    return Tween(index, n.generation);
}

Tween TweenManager::CreatePunch(TweenGetter getter, TweenSetter setter, const TweenValue& punch,
                                float duration, int vibrato, float elasticity) {
    Tween t = CreateTween(std::move(getter), std::move(setter), {}, punch, duration, true);
    TweenNode& n = pool_[t.index_];
    n.mode = detail::ValueMode::Punch;
    n.ease = Ease::Linear;  // the decaying swings already shape it
    n.swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * n.duration));
    n.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return t;
}

Sequence TweenManager::CreateSequence() {
    uint32_t index = Spawn(NodeKind::Sequence);
    return Sequence(index, pool_[index].generation);
}

void TweenManager::Guard(const TweenId& id, Object* object) {
    if (TweenNode* n = Find(id)) {
        n->guard = object;
        n->hasGuard = object != nullptr;
    }
}

void TweenManager::Reserve(size_t tweens) {
    pool_.Reserve(tweens);
    if (active_.capacity() < tweens) active_.reserve(tweens);
}

// ---- the frame ---------------------------------------------------------------------------------

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const float gameDelta = Time::deltaTime(), unscaledDelta = Time::unscaledDeltaTime();
    ++scanning_;
    const size_t count = active_.size();  // tweens created during the pass start next frame
    for (size_t i = 0; i < count; ++i) {
        Entry e = active_[i];
        TweenNode& n = pool_[e.index];
        if (n.generation != e.generation || n.parent != 0 || !n.playing) continue;
        Advance(e.index, n.unscaled ? unscaledDelta : gameDelta);
    }
    --scanning_;
    Compact();
}

TweenManager::LinkState TweenManager::CheckLink(const TweenNode& n) const {
    if (n.hasGuard && !n.guard) return LinkState::Kill;
    if (!n.hasLink) return LinkState::Run;
    SceneObject* o = n.link.Get();
    if (!o || o->IsDestroyed()) return LinkState::Kill;
    if (o->activeInHierarchy()) return LinkState::Run;
    switch (n.linkBehaviour) {
        case LinkBehaviour::KillOnDisable:
            return LinkState::Kill;
        case LinkBehaviour::PauseOnDisable:
            return LinkState::Wait;
        case LinkBehaviour::KillOnDestroy:
            break;
    }
    return LinkState::Run;
}

void TweenManager::Advance(uint32_t index, float delta) {
    TweenNode& n = pool_[index];
    LinkState link = CheckLink(n);
    if (link == LinkState::Kill) return Release(index, true);
    if (link == LinkState::Wait) return;
    double step = delta;
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += step;
        if (n.delayElapsed + kTimeEpsilon < n.delay) return;
        step = std::max(0.0, n.delayElapsed - n.delay);
        n.delayElapsed = n.delay;
    }
    Play(index, [&] {
        player_.MoveTo(n, n.position + step, n, false);
        if (n.atEnd) n.finished = true;
    });
}

template <typename F>
void TweenManager::Play(uint32_t index, F&& body) {
    TweenNode& n = pool_[index];
    n.busy = true;
    try {
        body();
    } catch (const std::exception& e) {
        Log::Exception(e, "tween callback");
        n.killRequested = true;
    } catch (...) {
        Log::Error("Exception in tween callback: unknown exception");
        n.killRequested = true;
    }
    n.busy = false;
    Settle(index);
}

void TweenManager::Settle(uint32_t index) {
    TweenNode& n = pool_[index];
    if (n.killRequested) return Release(index, true);
    if (n.completeRequested && !n.finished) {
        n.completeRequested = false;
        return CompleteNow(index, n.completeWithCallbacks);
    }
    n.completeRequested = false;
    if (n.finished) Release(index, true);
}

void TweenManager::CompleteNow(uint32_t index, bool withCallbacks) {
    TweenNode& n = pool_[index];
    if (CheckLink(n) == LinkState::Kill) return Release(index, true);
    n.delayElapsed = n.delay;
    double target = n.Total();
    const bool endless = std::isinf(target);
    if (endless) {  // ends with the loop it is in
        double d = n.duration;
        target = std::max(1.0, std::ceil((n.position - kTimeEpsilon) / d)) * d;
    }
    n.busy = true;
    try {
        player_.MoveTo(n, target, n, !withCallbacks);
        if (endless && !n.killRequested) {
            n.atEnd = n.completedOnce = true;
            if (withCallbacks && n.onComplete) n.onComplete();
        }
    } catch (const std::exception& e) {
        Log::Exception(e, "tween callback");
    } catch (...) {
        Log::Error("Exception in tween callback: unknown exception");
    }
    n.busy = false;
    n.finished = true;
    Release(index, withCallbacks);
}

// ---- control -----------------------------------------------------------------------------------

void TweenManager::Kill(const TweenId& id, bool complete) {
    TweenNode* n = Find(id);
    if (!n) return;
    if (n->parent) {
        Log::Warning("Kill ignored: the tween is inside a sequence (kill the sequence)");
        return;
    }
    if (n->busy) {
        if (!complete) {
            n->killRequested = true;
        } else if (!n->completeRequested) {
            n->completeRequested = n->completeWithCallbacks = true;
        }
        return;
    }
    if (complete)
        CompleteNow(id.index_, true);
    else
        Release(id.index_, true);
}

void TweenManager::Complete(const TweenId& id, bool withCallbacks) {
    TweenNode* n = Find(id);
    if (!n) return;
    if (n->parent) {
        Log::Warning("Complete ignored: the tween is inside a sequence (complete the sequence)");
        return;
    }
    if (n->busy) {
        n->completeRequested = true;
        n->completeWithCallbacks = withCallbacks;
        return;
    }
    CompleteNow(id.index_, withCallbacks);
}

void TweenManager::SetPlaying(const TweenId& id, bool playing) {
    TweenNode* n = Find(id);
    if (!n) return;
    if (n->parent) {
        Log::Warning("{} ignored: the tween is inside a sequence", playing ? "Play" : "Pause");
        return;
    }
    n->playing = playing;
}

bool TweenManager::IsPlaying(const TweenId& id) {
    TweenNode* n = Find(id);
    while (n && n->parent) n = &pool_[n->parent];
    return n && n->playing;
}

int TweenManager::KillAll(const void* target, bool complete) {
    return ForTarget(target, [&](const TweenId& id) { Kill(id, complete); });
}

int TweenManager::CompleteAll(const void* target, bool withCallbacks) {
    return ForTarget(target, [&](const TweenId& id) { Complete(id, withCallbacks); });
}

template <typename F>
int TweenManager::ForTarget(const void* target, F&& action) {
    if (!target) return 0;
    int found = 0;
    ++scanning_;
    const size_t count = active_.size();  // not the tweens the actions create
    for (size_t i = 0; i < count; ++i) {
        Entry e = active_[i];
        TweenNode& n = pool_[e.index];
        if (n.generation != e.generation || !n.alive || n.parent != 0 || n.target != target) continue;
        ++found;
        action(TweenId(e.index, e.generation));
    }
    --scanning_;
    Compact();
    return found;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const Entry& e : active_) {
        const TweenNode& n = pool_[e.index];
        count += n.generation == e.generation && n.alive && n.parent == 0;
    }
    return count;
}

// ---- sequences ---------------------------------------------------------------------------------

bool TweenManager::Adopt(uint32_t sequence, const TweenId& child) {
    TweenNode* c = Find(child);
    if (!c || child.index_ == sequence) {
        Log::Error("Sequence: the tween to add is not active");
        return false;
    }
    if (c->parent || c->started || c->busy) {
        Log::Error("Sequence: the tween to add has already started or is in a sequence");
        return false;
    }
    if (c->loops < 0) {
        Log::Warning("Sequence: endless loops are not allowed inside a sequence; the tween loops once");
        c->loops = 1;
    }
    c->parent = sequence;
    c->delay = 0;
    c->delayElapsed = 0;
    Unlist(child.index_, child.generation_);
    return true;
}

// ---- release -----------------------------------------------------------------------------------

void TweenManager::Release(uint32_t index, bool runOnKill) {
    TweenNode& n = pool_[index];
    uint32_t generation = n.generation;
    n.alive = false;  // handles read it as gone from here on, also inside its OnKill
    if (runOnKill && n.onKill) {
        try {
            n.onKill();
        } catch (const std::exception& e) {
            Log::Exception(e, "tween callback");
        } catch (...) {
            Log::Error("Exception in tween callback: unknown exception");
        }
    }
    ReleaseTree(index);
    Unlist(index, generation);
}

void TweenManager::ReleaseTree(uint32_t index) {
    TweenNode& n = pool_[index];
    for (auto& item : n.items)
        if (item.child) ReleaseTree(item.child);
    pool_.Release(index);
}

void TweenManager::Unlist(uint32_t index, uint32_t generation) {
    if (scanning_ == 0 && !active_.empty() && active_.back().index == index &&
        active_.back().generation == generation) {
        active_.pop_back();
        return;
    }
    ++stale_;
    if (stale_ > 64 && stale_ * 2 > active_.size()) Compact();
}

void TweenManager::Compact() {
    if (scanning_ > 0 || stale_ == 0) return;
    std::erase_if(active_, [this](const Entry& e) {
        const TweenNode& n = pool_[e.index];
        return n.generation != e.generation || n.parent != 0;
    });
    stale_ = 0;
}

}  // namespace engine
