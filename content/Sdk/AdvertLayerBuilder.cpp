#include "content/Sdk/AdvertLayerBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"

namespace content {

void BuildAdvertLayer() {
    using namespace VeskoSDK::Ads::Runtime;
    // The links below are set before anything wakes; the manager's creation needs them.
    engine::ConstructionScope scope;
    auto* root = engine::SceneObject::Create("VeskoSDK");
    auto* appsflyer = engine::SceneObject::Create("AppsflyerObject", root->transform());
    appsflyer->AddComponent<AnalyticServices::AppsflyerObject>();
    auto* analytics = root->AddComponent<AnalyticController>();
    analytics->_appsflyerObjectScripObj = appsflyer;
    auto* ads = root->AddComponent<AdManager>();
    ads->_analyticController = analytics;
}

}  // namespace content
