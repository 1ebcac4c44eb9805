#pragma once
// The carrier on which the plain-object services (hints, missions) run their routines: a component
// with nothing of its own, made once by the global registry under its holder, so it lives for the
// whole run and its routines stop only with it.

#include "engine/core/Component.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Runtime {

class AsyncProcessor : public engine::Component {};

}  // namespace Tolvarin::Runtime

DECLARE_SERVICE_TYPE(Tolvarin::Runtime::AsyncProcessor);
