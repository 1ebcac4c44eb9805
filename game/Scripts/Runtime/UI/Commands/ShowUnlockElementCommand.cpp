#include "game/Scripts/Runtime/UI/Commands/ShowUnlockElementCommand.h"

#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"

namespace Tolvarin::Runtime::UI {

ShowUnlockElementCommand::ShowUnlockElementCommand(UIHandlers::UnlockedElementUIHandler* handler,
                                                   int elementId, int count, int order)
    : unlockedElementUIHandler(handler), elementId(elementId), count(count), order(order) {}

engine::Routine ShowUnlockElementCommand::Execute() {
    // A reveal popup that is gone has nothing to show: the queue goes on.
    UIHandlers::UnlockedElementUIHandler* handler = unlockedElementUIHandler.Get();
    if (!handler) co_return;
    co_await handler->ShowElement(elementId, count);
}

}  // namespace Tolvarin::Runtime::UI
