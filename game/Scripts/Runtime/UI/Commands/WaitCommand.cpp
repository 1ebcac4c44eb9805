/*
 * Holds the queue for one second without showing anything.
 */
#include "game/Scripts/Runtime/UI/Commands/WaitCommand.h"

namespace Tolvarin::Runtime::UI {

engine::Routine WaitCommand::Execute() {
    co_await engine::WaitForSeconds{1};
}

}  // namespace Tolvarin::Runtime::UI
