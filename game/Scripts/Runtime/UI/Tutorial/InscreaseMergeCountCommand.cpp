/*
 * Runs one merge count as a queued command; if the tutorial window is gone, it counts nothing but
 * still waits for the end of the frame.
 */
#include "game/Scripts/Runtime/UI/Tutorial/InscreaseMergeCountCommand.h"

#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"

namespace Tolvarin::Runtime::UI::Tutorial {

InscreaseMergeCountCommand::InscreaseMergeCountCommand(TutorialWindow* tutorial, int order)
    : tutorialWindow(tutorial), order(order) {}

engine::Routine InscreaseMergeCountCommand::Execute() {
    if (TutorialWindow* tutorial = tutorialWindow.Get()) tutorial->IncreaseMergeCount();
    co_await engine::WaitForEndOfFrame{};
}

}  // namespace Tolvarin::Runtime::UI::Tutorial
