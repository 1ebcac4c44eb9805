#pragma once
// One counted drop of the tutorial's merge phase on the popup queue (order 1100): it adds the drop
// to the tutorial's merge count and waits for the end of the frame. Queued behind the reveal a drop
// may set off, so the bar moves once that reveal has closed.

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI::Tutorial {

class TutorialWindow;

class InscreaseMergeCountCommand : public Core::Interfaces::ICommand {
  public:
    InscreaseMergeCountCommand(TutorialWindow* tutorialWindow, int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }

  private:
    engine::Ref<TutorialWindow> tutorialWindow;
    int order;
};

}  // namespace Tolvarin::Runtime::UI::Tutorial
