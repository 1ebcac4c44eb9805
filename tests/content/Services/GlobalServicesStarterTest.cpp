#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"
#include "game/Scripts/Utils/SceneTransition.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "platform/StandInTestWorld.h"

namespace {

class GlobalServicesStarterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SaveStore::ResetMain();
        Reset();
        engine::Resources::SetRoots({});
        content::AddResourceRoots();
    }
    void TearDown() override {
        Reset();
        engine::Resources::SetRoots(previousRoots);
        engine::SaveStore::ResetMain();
    }
    static void Reset() {
        Tolvarin::Runtime::DataAssets::ElementsSO::ResetData();
        Tolvarin::Runtime::SoundSystem::SoundDataSO::ResetInstance();
        engine::Resources::ClearCache();
    }
    StandInDataFolder data;
    std::vector<std::string> previousRoots = engine::Resources::roots();
};

TEST_F(GlobalServicesStarterTest, TheFirstSceneBuildsTheServicesBehindTheShippedCoverAndStartsTheMusic) {
    engine::Engine engine;
    engine.GetSystem<engine::AudioSystem>();  // as the backends do at start-up: it loads the clips
    content::RegisterScenes(engine);
    engine.LoadScene(content::FirstScene());

    ServiceContainer& global = ServiceContainer::Global();
    std::vector<std::string> types;
    for (const ServiceObject& s : global.RegisteredServices()) types.push_back(s.type()->shortName());
    EXPECT_EQ(types, (std::vector<std::string>{"AsyncProcessor", "GameManager", "SortModeManager",
                                               "SoundHandler", "MusicHandler", "VibrationHandler",
                                               "HintManager", "MissionManager"}));

    auto* manager = global.Get<Tolvarin::Manager::GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->sceneObject()->name(), "GameManager");
    SceneTransition* cover = manager->Cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->sceneObject()->name(), "SceneTransition");
    EXPECT_EQ(engine.GetSystem<engine::AudioSystem>().IsPlaying("BGM"), true);
    EXPECT_EQ(engine.GetSystem<engine::AudioSystem>().IsLooping("BGM"), true);

    for (int i = 0; i < 12; ++i) engine.Step(kFrameDelta);
    EXPECT_EQ(manager->OpenGameCount(), 1);
    EXPECT_EQ(cover->CurrentState(), SceneTransition::State::FadeOut)
        << "the first frames uncover the screen";
    EXPECT_FALSE(cover->sceneObject()->activeSelf());
    EXPECT_EQ(&ServiceContainer::Global(), &global) << "built once";
}

}  // namespace
