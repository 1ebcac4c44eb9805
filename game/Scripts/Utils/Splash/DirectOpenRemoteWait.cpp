/*
 * Polls remote config from one routine and then marks the game manager's wait as over, whether or
 * not the fetch succeeded.
 */
#include "game/Scripts/Utils/Splash/DirectOpenRemoteWait.h"

#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Scripts/Utils/Splash/SplashCanvasController.h"

using Tolvarin::Manager::GameManager;

void DirectOpenRemoteWait::Start() {
    StartRoutine(Wait());
}

engine::Routine DirectOpenRemoteWait::Wait() {
    GameManager* manager = nullptr;
    if (!ServiceContainer::Global().TryGet(manager) || manager->EndWaitFirebaseRemote()) co_return;
    // The manager can be destroyed while the routine is suspended, so the raw pointer is not used
    // after a wait.
    const engine::Ref<GameManager> ref(manager);
    const engine::WaitForSeconds& step = Brasko::GameUtilities::GetWait(SplashCanvasController::kWaitStep);
    // Steps of 0.25 s against a budget of 15 give at most 60 waits.
    for (float counter = 0;
         !remoteConfig.isInitAndFetched() && counter < SplashCanvasController::kTotalBudget;
         counter += SplashCanvasController::kWaitStep)
        co_await step;
    if (GameManager* live = ref.Get()) live->SetEndWaitFirebaseRemote(true);
}
