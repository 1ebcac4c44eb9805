#pragma once
// The bridge between the mission service and the main screen, on the UI root beside the popup
// queue and the open-popup registry. A new, won or failed mission queues its popup (order 100) once
// no marked popup is open; the analytics of a win or a failure are sent when the service raises it,
// not when the popup shows. A started mission shows the bar, an ended one hides it. A wait still
// running when this component is disabled stops with it, and its popup is never queued.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Runtime/UI/UIHandlers/MissionUIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ICommandHandler;
}
namespace Tolvarin::Manager {
class MissionManager;
}
namespace Tolvarin::Runtime::UI {
class ChildPopupHandler;
}

namespace Tolvarin::Runtime::UI::Mission {

class MissionBar;

class MissionVisual : public engine::Component {
  public:
    using PopupType = UIHandlers::MissionUIHandler::PopupType;

    // Set by the builder.
    engine::Ref<UIHandlers::MissionUIHandler> missionUIHandler;
    engine::Ref<MissionBar> missionBar;

    void OnNewMissionCreated();
    void OnMissionComplete();
    void OnMissionFailed();
    void OnMissionStarted();
    void OnMissionEnded();
    // Waits until no marked popup is open (checked once a frame), then runs `action` once.
    engine::Routine WaitEmptyChildPopup_IE(std::function<void()> action);
    void TurnOnMission();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void QueueWhenClear(PopupType popupType);
    void LogResult(const char* eventName) const;
    bool NoChildPopup() const;

    engine::Ref<ChildPopupHandler> childPopupHandler;
    engine::Ref<engine::Component> commandHandler;
    Manager::MissionManager* missionManager = nullptr;  // a run-long global service
    engine::ScopedSubscription listeners[5];
};

}  // namespace Tolvarin::Runtime::UI::Mission
