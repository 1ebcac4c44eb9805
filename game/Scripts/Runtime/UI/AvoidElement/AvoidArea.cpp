#include "game/Scripts/Runtime/UI/AvoidElement/AvoidArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidAreaHandler.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"

namespace Tolvarin::Runtime::UI::AvoidElement {

void AvoidArea::OnEnable() {
    if (autoResigter) ResigterAvoidArea();
}

void AvoidArea::ResigterAvoidArea() {
    pending = StartRoutine(Register_IE());
}

engine::Routine AvoidArea::Register_IE() {
    co_await engine::WaitForEndOfFrame{};
    worldRect = GameUtils::GetWorldRect(sceneObject()->transformAs<engine::RectTransform>());
    handler = GetComponentInParent<AvoidAreaHandler>(true);
    if (AvoidAreaHandler* registry = handler.Get()) registry->Add(worldRect);
}

void AvoidArea::OnDisable() {
    // An area disabled before its end of frame never registers: it is free again from now on.
    StopRoutine(pending);
    if (AvoidAreaHandler* registry = handler.Get()) registry->Remove(worldRect);
}

}  // namespace Tolvarin::Runtime::UI::AvoidElement
