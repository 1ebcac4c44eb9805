/*
 * Tests the controller that brings up Firebase and attribution: which controller is the instance,
 * what it installs and takes away again, and how attribution events behave around consent. Each
 * test builds the scene object through the fixture and, where needed, calls the Init bodies by
 * hand in place of the consent flow. Events tracked before InitMmpServiceBody wait in the service
 * and reach the attribution recorder once that call has run with an attribution object linked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "game/VeskoSDK/AnalyticsTestWorld.h"
#include "platform/attribution/AttributionClient.h"

using namespace VeskoSDK::Ads;
using platform::attribution::AttributionClient;
using Runtime::AnalyticController;
using Runtime::AnalyticServices::AppsflyerObject;

namespace {

class AnalyticControllerTest : public AnalyticsTest {
  protected:
    // The advert layer's object as the content builds it: the controller, and its attribution child.
    AnalyticController* MakeController(bool withAppsflyer = true) {
        auto* root = engine::SceneObject::Create("VeskoSDK");
        auto* controller = root->AddComponent<AnalyticController>();
        if (withAppsflyer) {
            auto* child = engine::SceneObject::Create("AppsflyerObject", root->transform());
            child->AddComponent<AppsflyerObject>();
            controller->_appsflyerObjectScripObj = child;
        }
        return controller;
    }
    static std::vector<std::string> AttributionEvents() {
        std::vector<std::string> names;
        for (const auto& r : AttributionClient::Current().recorder().Records("event"))
            names.push_back(r.data["name"].get<std::string>());
        return names;
    }
};

// A second controller neither replaces the first nor inherits its place: after the first is
// destroyed the instance is null, although the second still exists.
TEST_F(AnalyticControllerTest, TheFirstControllerIsTheInstanceAndASecondIsLeftAlone) {
    auto* first = MakeController();
    auto* second = MakeController();
    EXPECT_EQ(AnalyticController::Instance(), first);
    // Destruction takes effect with a frame, so one has to pass before the check can tell that the
    // second controller was kept.
    Frames(1);
    EXPECT_FALSE(second->IsDestroyed());
    engine::SceneObject::Destroy(first->sceneObject());
    Frames(1);
    EXPECT_EQ(AnalyticController::Instance(), nullptr);
}

TEST_F(AnalyticControllerTest, InitFirebaseBodyInstallsTheServiceUntilTheControllerIsDestroyed) {
    auto* controller = MakeController();
    EXPECT_EQ(controller->RemoteConfig(), nullptr);
    controller->InitFirebaseBody();
    auto service = controller->GetFirebaseService();
    EXPECT_EQ(Core::FirebaseService::Instance(), service.get());
    EXPECT_EQ(controller->RemoteConfig(),
              service->GetRemoteConfig<Runtime::FirebaseServices::RemoteConfig>());
    // The controller subscribes during the Init body, so handlers added afterwards come behind its
    // own.
    EXPECT_EQ(service->onRemoteConfigUpdate.Count(), 1u) << "its own handler, first";
    engine::SceneObject::Destroy(controller->sceneObject());
    Frames(1);
    // The test still holds the service through its own pointer, so the null instance comes from
    // the controller removing it, not from the service being freed.
    EXPECT_EQ(Core::FirebaseService::Instance(), nullptr);
}

TEST_F(AnalyticControllerTest, AttributionBeforeConsentIsQueuedAndFlushedInOrder) {
    auto* controller = MakeController();
    auto mmp = controller->GetMmpService();
    ASSERT_NE(mmp, nullptr) << "usable before consent";
    mmp->TrackCustomEvent("tutorial_completion", {{{"af_success", "success"}}}, true);
    mmp->TrackCustomEvent("banner_displayed", std::nullopt, true);
    EXPECT_TRUE(AttributionEvents().empty());

    // No frame runs before the check, so the queue is flushed inside this call, in the order of
    // tracking, with "af_" put before each name.
    controller->InitMmpServiceBody();  // after consent
    EXPECT_EQ(AttributionEvents(),
              (std::vector<std::string>{"af_tutorial_completion", "af_banner_displayed"}));
    mmp->TrackCustomEvent("mrec_displayed", std::nullopt, true);
    EXPECT_EQ(AttributionEvents().back(), "af_mrec_displayed");
    // Code that took the pointer before consent can therefore keep using it.
    EXPECT_EQ(controller->GetMmpService(), mmp) << "the same service before and after";
}

TEST_F(AnalyticControllerTest, WithoutAnAppsflyerObjectAttributionStaysQueuedAndTheFaultIsLogged) {
    // Created before the controller so that no error is missed; exactly one is expected, and the
    // event must not reach the SDK.
    engine::LogCapture capture;
    auto* controller = MakeController(/*withAppsflyer=*/false);
    controller->GetMmpService()->TrackCustomEvent("inter_displayed", std::nullopt, true);
    controller->InitMmpServiceBody();
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(AttributionEvents().empty());
}

}  // namespace
