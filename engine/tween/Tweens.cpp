/*
 * Forwards the non-template entry points to the current TweenManager, looked up on each call, so
 * no state is kept here and the default ease belongs to that manager.
 */
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Sequence NewSequence() {
    return TweenManager::Current().CreateSequence();
}

int KillAll(const void* target, bool complete) {
    return TweenManager::Current().KillAll(target, complete);
}

int CompleteAll(const void* target, bool withCallbacks) {
    return TweenManager::Current().CompleteAll(target, withCallbacks);
}

void SetDefaultEase(Ease ease) {
    TweenManager::Current().SetDefaultEase(ease);
}

Ease DefaultEase() {
    return TweenManager::Current().defaultEase();
}

}  // namespace engine::Tweens
