#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

using detail::TweenNode;

namespace {

TweenNode* Lookup(const TweenId& id) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Find(id) : nullptr;
}

// The node, when its timing may still change: not started and not inside a sequence.
TweenNode* Unstarted(const TweenId& id, const char* option) {
    TweenNode* n = Lookup(id);
    if (n && (n->started || n->parent)) {
        Log::Warning("Tween {} ignored: it has already started or is inside a sequence", option);
        return nullptr;
    }
    return n;
}

}  // namespace

bool TweenId::IsActive() const {
    return Lookup(*this) != nullptr;
}

bool TweenId::IsPlaying() const {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m && m->IsPlaying(*this);
}

float TweenId::Elapsed() const {
    TweenNode* n = Lookup(*this);
    return n ? static_cast<float>(n->position) : 0;
}

float TweenId::Duration(bool includeLoops) const {
    TweenNode* n = Lookup(*this);
    if (!n) return 0;
    if (!includeLoops) return n->duration;
    return n->loops < 0 && n->duration > 0 ? -1 : static_cast<float>(n->Total());
}

int TweenId::CompletedLoops() const {
    TweenNode* n = Lookup(*this);
    return n ? static_cast<int>(detail::TweenPlayer::CompletedLoops(*n)) : 0;
}

void TweenId::Kill(bool complete) const {
    if (TweenManager* m = TweenManager::CurrentOrNull()) m->Kill(*this, complete);
}

void TweenId::Complete(bool withCallbacks) const {
    if (TweenManager* m = TweenManager::CurrentOrNull()) m->Complete(*this, withCallbacks);
}

void TweenId::Pause() const {
    if (TweenManager* m = TweenManager::CurrentOrNull()) m->SetPlaying(*this, false);
}

void TweenId::Play() const {
    if (TweenManager* m = TweenManager::CurrentOrNull()) m->SetPlaying(*this, true);
}

bool TweenId::KeepWaiting() const {
    TweenNode* n = Lookup(*this);
    return n && !n->completedOnce;
}

template <typename Self>
Self TweenOptions<Self>::SetEase(Ease ease, float overshoot) const {
    if (TweenNode* n = Lookup(*this)) {
        n->ease = ease;
        n->overshoot = overshoot;
        n->useCurve = false;
    }
    return self();
}

template <typename Self>
Self TweenOptions<Self>::SetEase(const AnimationCurve& curve) const {
    if (TweenNode* n = Lookup(*this)) {
        n->curve = curve;  // reuses the node's key storage
        n->useCurve = true;
    }
    return self();
}

template <typename Self>
Self TweenOptions<Self>::SetDelay(float seconds) const {
    if (TweenNode* n = Unstarted(*this, "SetDelay")) n->delay = std::max(0.0f, seconds);
    return self();
}

template <typename Self>
Self TweenOptions<Self>::SetLoops(int loops, LoopType type) const {
    if (TweenNode* n = Unstarted(*this, "SetLoops")) {
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
    }
    return self();
}

template <typename Self>
Self TweenOptions<Self>::SetUnscaled(bool unscaled) const {
    if (TweenNode* n = Lookup(*this)) n->unscaled = unscaled;
    return self();
}

template <typename Self>
Self TweenOptions<Self>::SetTarget(const void* target) const {
    if (TweenNode* n = Lookup(*this)) n->target = target;
    return self();
}

template <typename Self>
Self TweenOptions<Self>::SetLink(SceneObject* object, LinkBehaviour behaviour) const {
    if (TweenNode* n = Lookup(*this)) {
        n->link = object;
        n->hasLink = object != nullptr;
        n->linkBehaviour = behaviour;
    }
    return self();
}

template <typename Self>
Self TweenOptions<Self>::OnStart(TweenCallback callback) const {
    if (TweenNode* n = Lookup(*this)) n->onStart = std::move(callback);
    return self();
}

template <typename Self>
Self TweenOptions<Self>::OnUpdate(TweenCallback callback) const {
    if (TweenNode* n = Lookup(*this)) n->onUpdate = std::move(callback);
    return self();
}

template <typename Self>
Self TweenOptions<Self>::OnStepComplete(TweenCallback callback) const {
    if (TweenNode* n = Lookup(*this)) n->onStepComplete = std::move(callback);
    return self();
}

template <typename Self>
Self TweenOptions<Self>::OnComplete(TweenCallback callback) const {
    if (TweenNode* n = Lookup(*this)) n->onComplete = std::move(callback);
    return self();
}

template <typename Self>
Self TweenOptions<Self>::OnKill(TweenCallback callback) const {
    if (TweenNode* n = Lookup(*this)) n->onKill = std::move(callback);
    return self();
}

template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

Tween Tween::SetRelative(bool relative) const {
    TweenNode* n = Lookup(*this);
    if (n && n->started)
        Log::Warning("Tween SetRelative ignored: it has already started");
    else if (n)
        n->relative = relative;
    return *this;
}

}  // namespace engine
