/*
 * Boots the first scene with the real resource roots and checks what the launch leaves behind: the
 * global services in their order, the game manager with its scene cover, and the looping music.
 * The test then steps on until the cover has faded out. The fixture swaps the global resource
 * roots for the length of a test and puts the earlier ones back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/SceneTransition.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "platform/StandInTestWorld.h"

namespace {

class GlobalServicesStarterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cache and roots are global, so both are emptied first; otherwise assets or roots left by
        // an earlier test could answer a load here.
        engine::Resources::ClearCache();
        engine::Resources::SetRoots({});
        content::AddResourceRoots();
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        engine::Resources::SetRoots(previousRoots);
    }
    StandInDataFolder data;
    // Read while the fixture is constructed, which is before SetUp replaces the roots.
    std::vector<std::string> previousRoots = engine::Resources::roots();
};

TEST_F(GlobalServicesStarterTest, TheFirstSceneBuildsTheServicesBehindTheShippedCoverAndStartsTheMusic) {
    engine::Engine engine;
    engine.GetSystem<engine::AudioSystem>();  // as the backends do at start-up: it loads the clips
    content::RegisterScenes(engine);
    engine.LoadScene(content::FirstScene());
    engine.Step(kFrameDelta);  // the launch screen's first frame reads the game manager

    ServiceContainer& global = ServiceContainer::Global();
    std::vector<std::string> types;
    // The list is compared as a whole, so a changed order fails as surely as a lacking service.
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

    // With the step above, this makes twelve frames since the scene was loaded.
    for (int i = 0; i < 11; ++i) engine.Step(kFrameDelta);
    EXPECT_EQ(manager->OpenGameCount(), 1);
    EXPECT_EQ(cover->CurrentState(), SceneTransition::State::FadeOut)
        << "the first frames uncover the screen";
    EXPECT_FALSE(cover->sceneObject()->activeSelf());
    EXPECT_EQ(&ServiceContainer::Global(), &global) << "built once";
}

}  // namespace
