#include "game/Scripts/Runtime/UI/Board/BoardNeighbours.h"

namespace Tolvarin::Runtime::UI {

// No final-element popup or rating prompt yet: nothing to queue.
BoardNeighbours::CommandPtr BoardNeighbours::NewFinalElementCommand(int, int) {
    return nullptr;
}
BoardNeighbours::CommandPtr BoardNeighbours::RateCommand(int) {
    return nullptr;
}

}  // namespace Tolvarin::Runtime::UI
