#pragma once
// The set-up of the global registry: builds the run-wide services in their fixed order. The content
// layer authors the asset (which template the game manager is copied from) and puts it into
// Resources under "ServiceGlobalSettingSO" as a ServiceSettingSO.

#include "engine/core/Template.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceSettingSO.h"

class ServiceGlobalSettingSO : public ServiceSettingSO {
  public:
    // The game manager's template object; the registry registers a copy of it.
    engine::Template gameManagerPref;

    void Resigter(ServiceContainer& container) override;
};
