/*
 * Turns the tea-break popup on, waits until it goes inactive, then marks the command as done.
 */
#include "game/Scripts/Runtime/UI/Commands/ShowTeabreakCommand.h"

#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/UIHandlers/TeaBreakUIHandler.h"

namespace Tolvarin::Runtime::UI {

ShowTeabreakCommand::ShowTeabreakCommand(UIHandlers::TeaBreakUIHandler* popup, int order)
    : teaBreakUIHandler(popup), order(order) {}

engine::Routine ShowTeabreakCommand::Execute() {
    if (UIHandlers::TeaBreakUIHandler* popup = teaBreakUIHandler.Get()) {
        popup->TurnOn();
        co_await PopupWaits::UntilInactive(popup->sceneObject());
    }
    // Set without a popup too, so whoever asks Done() is not held up for ever.
    done = true;
}

}  // namespace Tolvarin::Runtime::UI
