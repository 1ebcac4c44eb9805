/*
 * Asks the mission handler to show one popup body, then holds the caller's routine until that
 * handler's object goes inactive. A handler already destroyed ends the routine at once, so the
 * queue moves on.
 */
#include "game/Scripts/Runtime/UI/Commands/ShowMissionHandlerCommand.h"

#include "engine/core/SceneObject.h"
#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"

namespace Tolvarin::Runtime::UI {

ShowMissionHandlerCommand::ShowMissionHandlerCommand(UIHandlers::MissionUIHandler* handler,
                                                     PopupType popupType, int order)
    : missionUIHandler(handler), popupType(popupType), order(order) {}

engine::Routine ShowMissionHandlerCommand::Execute() {
    UIHandlers::MissionUIHandler* handler = missionUIHandler.Get();
    if (!handler) co_return;
    handler->ShowPopup(popupType);
    co_await PopupWaits::UntilInactive(handler->sceneObject());
}

}  // namespace Tolvarin::Runtime::UI
