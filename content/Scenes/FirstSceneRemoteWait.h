#pragma once
// Stands in for the launch screen's remote-config wait while the main scene is the first scene: once
// the first fetch has completed (applied or failed) it marks GameManager's wait as over, which
// starts what waits on it (missions). When the flag is already set (a launch screen ran, or an
// earlier load of the scene) it does nothing. The launch screen replaces it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace content {

class FirstSceneRemoteWait : public engine::Component {
  protected:
    void Start() override;

  private:
    void EndWait();

    engine::ScopedSubscription fetchCompleted_;
};

}  // namespace content
