/*
 * Polls F12 and picks TurnOn or TurnOff from the panel object's own active flag, so no open state
 * is kept here to fall out of step.
 */
#include "content/Scenes/DebugPanelShortcut.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/Scripts/Runtime/UI/Cheat/CheatUIHandler.h"

namespace content {

void DebugPanelShortcut::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F12)) return;
    CheatUIHandler* cheat = panel.Get();
    if (!cheat) return;
    if (cheat->sceneObject()->activeSelf())
        cheat->TurnOff();
    else
        cheat->TurnOn();
}

}  // namespace content
