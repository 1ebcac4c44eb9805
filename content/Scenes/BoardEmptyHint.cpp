/*
 * Steps a FadeGroup's alpha towards 1 or 0 each frame, reading the board's pieces afresh.
 */
#include "content/Scenes/BoardEmptyHint.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"

namespace content {

void BoardEmptyHint::Awake() {
    group = GetComponent<engine::FadeGroup>();
}

void BoardEmptyHint::LateUpdate() {
    engine::FadeGroup* fade = group.Get();
    const auto* controller = board.Get();
    if (!fade || !controller) return;
    float target = controller->Pieces().OnBoard().empty() ? 1.0f : 0.0f;
    // At 0.25 seconds a 0.05 second frame moves alpha by 0.2; min and max below stop it at the
    // target.
    float step = engine::Time::unscaledDeltaTime() / fadeSeconds;
    float alpha = fade->alpha();
    fade->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

}  // namespace content
