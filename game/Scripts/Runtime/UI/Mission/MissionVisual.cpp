/*
 * Turns the mission service's events into popups, bar changes and analytics. Enabling looks up the
 * collaborators and subscribes five listeners. Created, won and failed missions go through
 * QueueWhenClear, which starts a routine that waits for the open popups to close and then adds a
 * command to the queue. Started and ended missions act on the bar at once, without that wait.
 */
#include "game/Scripts/Runtime/UI/Mission/MissionVisual.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Core/Interfaces/ICommandHandler.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Runtime/UI/Commands/CommandOrder.h"
#include "game/Scripts/Runtime/UI/Commands/ShowMissionHandlerCommand.h"
#include "game/Scripts/Runtime/UI/Mission/MissionBar.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/Brasko/TimeSpanText.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

namespace Tolvarin::Runtime::UI::Mission {

using VeskoSDK::Ads::Core::EventParameter;
using VeskoSDK::Ads::Core::FirebaseService;
using VeskoSDK::Ads::Core::ParameterName;

void MissionVisual::OnEnable() {
    // The interface pointer is cross-cast to Component so that a Ref can hold it; QueueWhenClear
    // casts it back before use. If no handler is found, the Ref stays empty.
    commandHandler =
        dynamic_cast<engine::Component*>(sceneObject()->GetComponent<Core::Interfaces::ICommandHandler>());
    childPopupHandler = sceneObject()->GetComponent<ChildPopupHandler>();
    ServiceContainer::Global().TryGet(missionManager);
    // Without the service nothing is subscribed, and LogResult and TurnOnMission do nothing.
    if (!missionManager) return;
    auto bind = [this](engine::Event<>& event, void (MissionVisual::*listener)()) {
        // The Ref is checked at each call, so an event raised after this component is gone reaches
        // no listener.
        return event.Subscribe([self = engine::Ref<MissionVisual>(this), listener] {
            if (MissionVisual* visual = self.Get()) (visual->*listener)();
        });
    };
    // Each event has its own slot in a fixed array of five, so a sixth event needs a larger array.
    listeners[0] = bind(missionManager->OnNewMissionCreated, &MissionVisual::OnNewMissionCreated);
    listeners[1] = bind(missionManager->OnMissionComplete, &MissionVisual::OnMissionComplete);
    listeners[2] = bind(missionManager->OnMissionFailed, &MissionVisual::OnMissionFailed);
    listeners[3] = bind(missionManager->OnMissionStarted, &MissionVisual::OnMissionStarted);
    listeners[4] = bind(missionManager->OnMissionEnded, &MissionVisual::OnMissionEnded);
}

void MissionVisual::OnDisable() {
    for (auto& listener : listeners) listener.Reset();
}

bool MissionVisual::NoChildPopup() const {
    const ChildPopupHandler* registry = childPopupHandler.Get();
    // A missing registry counts as clear, so popups are still queued without one.
    return !registry || registry->GetChildCount() == 0;
}

engine::Routine MissionVisual::WaitEmptyChildPopup_IE(std::function<void()> action) {
    // The awaiter is a local of the routine, so it lives in the coroutine frame for as long as the
    // wait lasts.
    const Runtime::WaitForMember<MissionVisual> clear{this, &MissionVisual::NoChildPopup};
    co_await clear;
    action();
}

void MissionVisual::QueueWhenClear(PopupType popupType) {
    // Each call starts its own wait. Two events raised while a popup is open therefore both queue
    // their commands once it closes; neither replaces the other.
    StartRoutine(WaitEmptyChildPopup_IE([self = engine::Ref<MissionVisual>(this), popupType] {
        MissionVisual* visual = self.Get();
        if (!visual) return;
        // The queue is fetched after the wait, not before it. If it is gone by then, the popup is
        // dropped without a retry.
        auto* queue = dynamic_cast<Core::Interfaces::ICommandHandler*>(visual->commandHandler.Get());
        if (queue)
            queue->AddCommand(std::make_shared<ShowMissionHandlerCommand>(visual->missionUIHandler.Get(),
                                                                          popupType, CommandOrder::Mission));
    }));
}

void MissionVisual::LogResult(const char* eventName) const {
    FirebaseService* analytics = FirebaseService::Instance();
    if (!analytics || !missionManager) return;
    const Manager::MissionManager::Mission* mission = missionManager->CurrentMission();
    // Without a current mission the start falls back to now, so the playtime comes out as about
    // zero. A mission begun 90 seconds ago on this clock reports 90 seconds, whatever time the
    // popup later appears.
    const engine::DateTime start = mission ? mission->startTime : engine::Clock::Now();
    analytics->LogEvent(
        eventName,
        {EventParameter(ParameterName::mission, std::to_string(missionManager->MissionCount())),
         EventParameter(ParameterName::playtime, TimeSpanText::Invariant(engine::Clock::Now() - start))});
}

void MissionVisual::OnNewMissionCreated() {
    QueueWhenClear(PopupType::NewMission);
}

void MissionVisual::OnMissionComplete() {
    QueueWhenClear(PopupType::MissionComplete);
    LogResult("mission_win");
}

void MissionVisual::OnMissionFailed() {
    QueueWhenClear(PopupType::MissionFaild);
    // Analytics event names are case-sensitive, so changing the capital M here would start a
    // separate event.
    LogResult("Mission_fail");
}

void MissionVisual::OnMissionStarted() {
    if (MissionBar* bar = missionBar.Get()) bar->Show();
    if (FirebaseService* analytics = FirebaseService::Instance(); analytics && missionManager)
        analytics->LogEvent(
            "mission_start",
            {EventParameter(ParameterName::mission, std::to_string(missionManager->MissionCount()))});
}

void MissionVisual::OnMissionEnded() {
    if (MissionBar* bar = missionBar.Get()) bar->Hide();
}

void MissionVisual::TurnOnMission() {
    if (missionManager) missionManager->TurnOnMission();
}

}  // namespace Tolvarin::Runtime::UI::Mission
