#pragma once
// Builds the run-wide services at launch: the first read of the global registry runs its set-up
// (and starts the music). The launch screen's controller takes this over once the game has one;
// until then the first scene carries this object, and it is the one place the services start from.
// The read happens in Awake, after the scene's builder closed, so the services wake at once.

#include "engine/core/Component.h"

namespace content {

class GlobalServicesStarter : public engine::Component {
  public:
    // Adds the starter object to the scene being built.
    static void Build();

  protected:
    void Awake() override;
};

}  // namespace content
