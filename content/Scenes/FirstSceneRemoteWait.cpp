/*
 * Start ends the wait at once when there is nothing left to wait for, and otherwise subscribes
 * EndWait to the fetch's completion; without a GameManager it does nothing.
 */
#include "content/Scenes/FirstSceneRemoteWait.h"

#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

namespace content {

using Tolvarin::Manager::GameManager;
using VeskoSDK::Ads::Core::FirebaseService;

void FirstSceneRemoteWait::Start() {
    GameManager* manager = nullptr;
    if (!ServiceContainer::Global().TryGet(manager) || manager->EndWaitFirebaseRemote()) return;
    auto* service = FirebaseService::Instance();
    // With no service there is no event to subscribe to, and a fetch already done needs no
    // waiting.
    if (!service || service->HasFetchedRemoteConfigs()) {
        EndWait();
        return;
    }
    fetchCompleted_ = service->onRemoteFetchCompleted.Subscribe([this] { EndWait(); });
}

void FirstSceneRemoteWait::EndWait() {
    GameManager* manager = nullptr;
    if (ServiceContainer::Global().TryGet(manager)) manager->SetEndWaitFirebaseRemote(true);
    fetchCompleted_.Reset();
}

}  // namespace content
