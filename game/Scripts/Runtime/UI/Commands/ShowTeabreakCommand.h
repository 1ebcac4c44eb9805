#pragma once
// One tea break on the popup queue (order 1300, after every other popup): it turns the tea-break
// popup on and ends once the popup's object is inactive. The controller that queued it asks Done()
// so that no second tea break is queued while this one waits or runs.

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI::UIHandlers {
class TeaBreakUIHandler;
}

namespace Tolvarin::Runtime::UI {

class ShowTeabreakCommand : public Core::Interfaces::ICommand {
  public:
    ShowTeabreakCommand(UIHandlers::TeaBreakUIHandler* teaBreakUIHandler, int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }

    // The popup has closed (or there was none to show).
    bool Done() const { return done; }

  private:
    engine::Ref<UIHandlers::TeaBreakUIHandler> teaBreakUIHandler;
    int order;
    bool done = false;
};

}  // namespace Tolvarin::Runtime::UI
