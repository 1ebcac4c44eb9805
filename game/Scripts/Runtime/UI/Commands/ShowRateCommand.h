#pragma once
// The rating prompt on the popup queue (order 1200): it switches the prompt on (no fade) and ends
// once both the prompt and its feedback form are inactive, so a low rating holds the queue until
// the feedback is sent or the form is closed. It never merges with another command.

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI::Rate {
class RatePopupController;
}

namespace Tolvarin::Runtime::UI {

class ShowRateCommand : public Core::Interfaces::ICommand {
  public:
    ShowRateCommand(Rate::RatePopupController* ratePopupController, int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }

  private:
    engine::Ref<Rate::RatePopupController> ratePopupController;
    int order;
};

}  // namespace Tolvarin::Runtime::UI
