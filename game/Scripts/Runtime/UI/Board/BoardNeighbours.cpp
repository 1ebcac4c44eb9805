#include "game/Scripts/Runtime/UI/Board/BoardNeighbours.h"

namespace Tolvarin::Runtime::UI {

// No rating prompt yet: nothing to queue.
BoardNeighbours::CommandPtr BoardNeighbours::RateCommand(int) {
    return nullptr;
}

}  // namespace Tolvarin::Runtime::UI
