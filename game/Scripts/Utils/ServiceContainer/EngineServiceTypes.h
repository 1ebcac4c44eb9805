#pragma once
// Service-type declarations of the engine's own classes that the registry creates or holds (the
// engine knows nothing of the registry, so they are declared here, once).

#include "engine/audio/AudioSource.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

DECLARE_SERVICE_TYPE(engine::AudioSource);
