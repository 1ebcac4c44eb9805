/*
 * Loads the first scene in a fresh engine and checks that the ad manager and the analytics
 * controller share one object in the persistent scene, and that the Firebase service can be
 * reached while the engine lives and is gone after it.
 */
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "platform/StandInTestWorld.h"

using namespace VeskoSDK::Ads;

namespace {

TEST(AdvertLayerBuilderTest, TheFirstSceneStartsAnalyticsOnAPersistentObject) {
    // Declared outside the inner block, so it outlives the engine created there.
    StandInDataFolder data;
    {
        engine::Engine engine;
        content::RegisterScenes(engine);
        engine.LoadScene(content::FirstScene());
        auto* manager = Runtime::AdManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->sceneObject()->name(), "VeskoSDK");
        EXPECT_EQ(manager->sceneObject()->scene(), &engine.persistentScene());
        EXPECT_EQ(Runtime::AnalyticController::Instance()->sceneObject(), manager->sceneObject());
        EXPECT_NE(Core::FirebaseService::Instance(), nullptr);
        EXPECT_NE(manager->remoteConfig(), nullptr);
    }
    // The engine was destroyed at the closing brace above.
    EXPECT_EQ(Core::FirebaseService::Instance(), nullptr) << "withdrawn with its controller";
}

}  // namespace
