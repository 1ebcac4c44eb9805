#pragma once
// The launch's remote-config wait for a main scene opened directly (`--scene MainScene`), when no
// launch screen ran: it sets the game manager's EndWaitFirebaseRemote once remote config has been
// fetched, or when the launch screen's budget for that wait has run out, so what waits for it
// (missions, the first app-open advert) starts as after a launch. It ends at once when the wait is
// already over. The launch screen's bar and its app-open show have no part in a direct open.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Utils/Splash/SplashLaunchSources.h"

class DirectOpenRemoteWait : public engine::Component {
  public:
    // Who answers the wait (the live remote config unless a test puts a fake).
    SplashRemoteConfigStatus remoteConfig = SplashRemoteConfigStatus::Live();

  protected:
    void Start() override;

  private:
    engine::Routine Wait();
};
