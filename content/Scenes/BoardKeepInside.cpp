/*
 * Clamps the position of each active piece under the board, every frame in which the pointer is
 * up.
 */
#include "content/Scenes/BoardKeepInside.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"

namespace content {

void BoardKeepInside::LateUpdate() {
    if (!engine::Input::GetMouseButton(0)) KeepPiecesInside();
}

void BoardKeepInside::KeepPiecesInside() {
    auto* board = sceneObject()->transformAs<engine::RectTransform>();
    if (!board) return;
    const engine::Rect area = board->rect();
    for (int i = 0; i < board->childCount(); ++i) {
        auto* piece = dynamic_cast<engine::RectTransform*>(board->GetChild(i));
        // Children without an ElementEntity are no pieces and stay where they are, as do inactive
        // ones.
        if (!piece || !piece->sceneObject()->activeSelf() ||
            !piece->sceneObject()->GetComponent<Tolvarin::Runtime::UI::ElementEntity>())
            continue;
        engine::Vec3 scale = piece->localScale();
        engine::Vec2 half{piece->rect().width * scale.x / 2, piece->rect().height * scale.y / 2};
        engine::Vec3 at = piece->localPosition();
        // On an area from -100 to 100, a piece with half width 30 at 90 moves to 70. std::clamp
        // needs its upper bound not below the lower; std::max ensures that for a piece larger than
        // the board, which then rests against the minimum edge.
        engine::Vec2 inside{
            std::clamp(at.x, area.xMin() + half.x, std::max(area.xMin() + half.x, area.xMax() - half.x)),
            std::clamp(at.y, area.yMin() + half.y, std::max(area.yMin() + half.y, area.yMax() - half.y))};
        if (inside.x != at.x || inside.y != at.y) piece->SetLocalPosition({inside.x, inside.y, at.z});
    }
}

}  // namespace content
