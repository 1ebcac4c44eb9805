#pragma once
// A mission popup on the popup queue (order 100): the offer, the win or the failure. It opens the
// mission popups with that body and ends once their object is inactive (at once when the popup
// chose not to open). It never merges with another command.

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"
#include "game/Scripts/Runtime/UI/UIHandlers/MissionUIHandler.h"

namespace Tolvarin::Runtime::UI {

class ShowMissionHandlerCommand : public Core::Interfaces::ICommand {
  public:
    using PopupType = UIHandlers::MissionUIHandler::PopupType;

    ShowMissionHandlerCommand(UIHandlers::MissionUIHandler* missionUIHandler, PopupType popupType, int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }

    PopupType Type() const { return popupType; }

  private:
    engine::Ref<UIHandlers::MissionUIHandler> missionUIHandler;
    PopupType popupType;
    int order;
};

}  // namespace Tolvarin::Runtime::UI
