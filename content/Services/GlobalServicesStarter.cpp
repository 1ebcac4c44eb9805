#include "content/Services/GlobalServicesStarter.h"

#include "engine/core/SceneObject.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace content {

void GlobalServicesStarter::Build() {
    engine::SceneObject::Create("GlobalServicesStarter")->AddComponent<GlobalServicesStarter>();
}

void GlobalServicesStarter::Awake() {
    ServiceContainer::Global();
}

}  // namespace content
