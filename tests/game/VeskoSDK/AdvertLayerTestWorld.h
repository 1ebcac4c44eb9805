/*
 * Holds the fixture the advert tests derive from. MakeAdvertLayer assembles the scene objects and
 * their links, keeps the canvas in a member and returns the manager; the other methods read back
 * recorded events and count the notices on that canvas. MakeAdvertLayer must run before
 * NoticeCount or any use of canvas, which is null until then. It does not start the networks: a
 * test calls Init on the returned manager, and can change the config before that.
 */
#pragma once
// The advert layer's object built as the content builds it (links set before anything wakes), with
// a bare overlay canvas, in the analytics test world; and helpers to read what the manager sent.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/UtilityCanvas.h"
#include "game/VeskoSDK/AnalyticsTestWorld.h"
#include "platform/attribution/AttributionClient.h"

class AdvertLayerTest : public AnalyticsTest {
  protected:
    using AdManager = VeskoSDK::Ads::Runtime::AdManager;
    using UtilityCanvas = VeskoSDK::Ads::Runtime::Utils::UtilityCanvas;

    AdManager* MakeAdvertLayer() {
        using namespace VeskoSDK::Ads::Runtime;
        // Held until the method returns, so the links assigned after AddComponent are also in
        // place before the components wake.
        engine::ConstructionScope scope;
        auto* root = engine::SceneObject::Create("VeskoSDK");
        auto* child = engine::SceneObject::Create("AppsflyerObject", root->transform());
        child->AddComponent<AnalyticServices::AppsflyerObject>();
        auto* analytics = root->AddComponent<AnalyticController>();
        analytics->_appsflyerObjectScripObj = child;
        auto* ads = root->AddComponent<AdManager>();
        ads->_analyticController = analytics;
        ads->_admobConfig = std::make_shared<AdServices::AdmobService::AdmobConfig>();
        ads->_admobConfig->Reset();
        auto* canvasObject = engine::RectTransform::Create("UtilityCanvas", root->transform())->sceneObject();
        canvas = canvasObject->AddComponent<UtilityCanvas>();
        auto* veil = engine::SceneObject::Create("LoadingAdPopup", canvasObject->transform());
        // Starts hidden, so a test that finds the popup showing knows a request turned it on.
        veil->SetActive(false);
        canvas->_loadingAdPopup = veil;
        canvas->_notifyTextTemplate =
            engine::Template("Notice", [](engine::Transform* parent, const std::string& name) {
                auto* rect = engine::RectTransform::Create(name, parent,
                                                           engine::RectDef{.anchoredPosition = {0, -300}});
                // Deactivated before the component is added and its text is linked, so the builder
                // hands over an inactive, fully linked notice.
                rect->sceneObject()->SetActive(false);
                auto* notice = rect->sceneObject()->AddComponent<Utils::FloatingAndFadeOutText>();
                notice->_text =
                    engine::RectTransform::Create("Text", rect)->sceneObject()->AddComponent<engine::Text>();
                return rect->sceneObject();
            });
        ads->_utilityCanvas = canvas;
        return ads;
    }

    // Names of the analytics events sent so far, from `from` on.
    static std::vector<std::string> EventNames(size_t from = 0) {
        std::vector<std::string> names;
        auto events = Events();
        // With six events and from = 4 this returns the names of events 4 and 5; a from at or past
        // the end gives an empty list.
        for (size_t i = from; i < events.size(); ++i) names.push_back(events[i].name);
        return names;
    }
    // Names of the attribution events sent so far.
    static std::vector<std::string> AttributionNames() {
        std::vector<std::string> names;
        for (const auto& r : platform::attribution::AttributionClient::Current().recorder().Records("event"))
            names.push_back(r.data["name"].get<std::string>());
        return names;
    }
    // Counts direct children of the canvas by exact name, whether active or not, so the name has
    // to match the one given to the template.
    size_t NoticeCount() const {
        size_t n = 0;
        for (auto* child : canvas->transform()->children())
            if (child->sceneObject()->name() == "Notice") ++n;
        return n;
    }

    UtilityCanvas* canvas = nullptr;
};
