/*
 * Turns the parent's x scale into this object's alpha, writing it only when it changes.
 */
#include "content/Scenes/FadeAsParentGrows.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"

namespace content {

void FadeAsParentGrows::LateUpdate() {
    auto* group = sceneObject()->GetComponent<engine::FadeGroup>();
    engine::Transform* parent = transform()->parent();
    if (!group || !parent) return;
    // With goneAtScale 1.2, a parent at 1.1 gives growth 0.5 and alpha 0.5; the 1e-3 floor avoids
    // dividing by zero.
    float growth = (parent->localScale().x - 1) / std::max(goneAtScale - 1, 1e-3f);
    float alpha = std::clamp(1 - growth, 0.0f, 1.0f);
    if (group->alpha() != alpha) group->SetAlpha(alpha);
}

}  // namespace content
