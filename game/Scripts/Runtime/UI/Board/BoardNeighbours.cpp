#include "game/Scripts/Runtime/UI/Board/BoardNeighbours.h"

namespace Tolvarin::Runtime::UI {

// No tutorial yet: it is never running, so its slots and step ends are never reached.
int BoardNeighbours::TutorialStep() const {
    return kNoTutorialStep;
}
engine::Vec3 BoardNeighbours::TutorialEnd1() const {
    return {};
}
engine::Vec3 BoardNeighbours::TutorialEnd2() const {
    return {};
}
void BoardNeighbours::EndStep1() {}
void BoardNeighbours::EndStep2() {}
void BoardNeighbours::EndStep3() {}

// No tutorial or final-element popup yet: nothing to queue.
BoardNeighbours::CommandPtr BoardNeighbours::InscreaseMergeCountCommand(int) {
    return nullptr;
}
BoardNeighbours::CommandPtr BoardNeighbours::NewFinalElementCommand(int, int) {
    return nullptr;
}

}  // namespace Tolvarin::Runtime::UI
