/*
 * Switches the highlight object on and places and sizes its opening, or switches it off; with no
 * opening set, Follow still activates the object.
 */
#include "game/Scripts/Runtime/UI/Tutorial/UnmaskController.h"

#include "engine/core/SceneObject.h"

namespace Tolvarin::Runtime::UI::Tutorial {

void UnmaskController::Follow(engine::Vec3 pos, engine::Vec2 size) {
    sceneObject()->SetActive(true);
    if (engine::RectTransform* opening = hole.Get()) {
        opening->SetPosition(pos);
        opening->SetSizeDelta(size);
    }
}

void UnmaskController::Hide() {
    sceneObject()->SetActive(false);
}

}  // namespace Tolvarin::Runtime::UI::Tutorial
