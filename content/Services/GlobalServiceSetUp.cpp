#include "content/Services/GlobalServiceSetUp.h"

#include <memory>

#include "content/Templates/GameManagerTemplate.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceGlobalSettingSO.h"

namespace content {

void PutGlobalServiceSetUp() {
    auto setting = std::make_shared<ServiceGlobalSettingSO>();
    setting->gameManagerPref = GameManagerTemplate();
    engine::Resources::Put<ServiceSettingSO>(ServiceContainer::kSetUpAssetName, std::move(setting));
}

}  // namespace content
