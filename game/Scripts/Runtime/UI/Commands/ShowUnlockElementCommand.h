#pragma once
// The reveal of one new element on the popup queue (order 0, so reveals come before every other
// popup a merge sets off). It runs the reveal popup's ShowElement and ends when the reveal has
// closed; it never merges with another command.

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI::UIHandlers {
class UnlockedElementUIHandler;
}

namespace Tolvarin::Runtime::UI {

class ShowUnlockElementCommand : public Core::Interfaces::ICommand {
  public:
    // `count`: the position of this element among the new elements of one merge, from 1.
    ShowUnlockElementCommand(UIHandlers::UnlockedElementUIHandler* unlockedElementUIHandler, int elementId,
                             int count, int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }

    int ElementId() const { return elementId; }
    int Count() const { return count; }

  private:
    engine::Ref<UIHandlers::UnlockedElementUIHandler> unlockedElementUIHandler;
    int elementId;
    int count;
    int order;
};

}  // namespace Tolvarin::Runtime::UI
