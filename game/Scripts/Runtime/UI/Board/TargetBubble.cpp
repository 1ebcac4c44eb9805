/*
 * Shows, places and hides the marking ring as the marked transform changes, each new scale tween
 * replacing the one before.
 */
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Tolvarin::Runtime::UI {

void TargetBubble::Follow(engine::Transform* newTarget) {
    engine::Ref<engine::Transform> next(newTarget);
    // Repeating the same target stops here, so the ring does not regrow from zero on each call.
    if (next == target) return;
    target = next;
    if (!newTarget) {
        HideAnim();
        return;
    }
    sceneObject()->SetActive(true);
    transform()->SetPosition(newTarget->position());
    ShowAnim();
}

void TargetBubble::ShowAnim() {
    // A hide still under way would otherwise go on shrinking the ring and deactivate it under its
    // new target.
    engine::Tweens::KillAll(transform());
    transform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(transform(), 1.0f, 0.25f);
}

void TargetBubble::HideAnim() {
    engine::Tweens::KillAll(transform());
    engine::Tweens::Scale(transform(), 0.0f, 0.25f).OnComplete([self = engine::Ref<TargetBubble>(this)] {
        if (TargetBubble* bubble = self.Get()) bubble->sceneObject()->SetActive(false);
    });
}

}  // namespace Tolvarin::Runtime::UI
