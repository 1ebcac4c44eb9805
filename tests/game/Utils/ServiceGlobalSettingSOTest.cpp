/*
 * Runs the game's real global set-up against small in-memory assets and checks what it builds: the
 * services and their order, the objects under the container's holder, the routines it starts and
 * the music it plays. Each test stores a set-up asset holding the game manager template it wants,
 * then calls ServiceContainer::Global(), which triggers the build. Assets are reset before and
 * after, since they are shared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/routine/RoutineRunner.h"
#include "game/Scripts/Managers/Fx/MusicHandler.h"
#include "game/Scripts/Managers/Fx/SoundHandler.h"
#include "game/Scripts/Managers/Fx/VibrationHandler.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/SortModeManager.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceGlobalSettingSO.h"
#include "game/Support/TempDataFolder.h"
#include "game/Support/TestGameManagerTemplate.h"

namespace {

class GlobalSetUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetAssets();
        // The path must match the "clip" value in the sound data below, which is how the key "BGM"
        // leads to this clip.
        engine::Resources::Put<engine::AudioClip>(
            "Sounds/BGM", std::make_shared<engine::AudioClip>("BGM", std::vector<int16_t>(44100 * 2, 100)));
        engine::Resources::SetText("SoundDataSO", R"({"sounds": [{"key": "BGM", "clip": "Sounds/BGM"}]})");
        engine::Resources::SetText("ElementsSO", R"({"elementData": [
            {"id": 1, "name": "Water"}, {"id": 2, "name": "Fire"},
            {"id": 5, "name": "Steam", "canBeMadeWith": [["Water", "Fire"]]}]})");
    }
    void TearDown() override { ResetAssets(); }
    static void ResetAssets() {
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }
    // Call it before the first ServiceContainer::Global() of a test, because the asset takes
    // effect while that container is being built.
    void PutSetUp(engine::Template gameManagerPref) {
        auto setting = std::make_shared<ServiceGlobalSettingSO>();
        setting->gameManagerPref = std::move(gameManagerPref);
        engine::Resources::Put<ServiceSettingSO>("ServiceGlobalSettingSO", setting);
    }
    TempDataFolder data;
    engine::Engine engine;
    engine::LogCapture log;
};

TEST_F(GlobalSetUpTest, BuildsEveryServiceInTheSetUpOrderAndStartsTheMusic) {
    PutSetUp(TestGameManagerTemplate());
    ServiceContainer& global = ServiceContainer::Global();

    std::vector<std::string> types;
    for (const ServiceObject& s : global.RegisteredServices()) types.push_back(s.type()->fullName());
    // The order is part of the contract, as a service may look up those registered before it. The
    // mission service, last in the list, cannot be built when there is no game manager.
    EXPECT_EQ(types,
              (std::vector<std::string>{"Tolvarin.Runtime.AsyncProcessor", "Tolvarin.Manager.GameManager",
                                        "Tolvarin.Manager.SortModeManager", "Tolvarin.Manager.SoundHandler",
                                        "Tolvarin.Manager.MusicHandler", "Tolvarin.Manager.VibrationHandler",
                                        "Tolvarin.Manager.HintManager", "Tolvarin.Manager.MissionManager"}));
    EXPECT_NE(global.Get<Tolvarin::Core::Interfaces::ISoundHandler>(), nullptr);
    EXPECT_NE(global.Get<Tolvarin::Core::Interfaces::IVibrationHandler>(), nullptr);
    EXPECT_NE(global.Get<Tolvarin::Manager::SortModeManager>(), nullptr);

    // The processor and the manager's copy, then three unregistered players, all under the holder.
    std::vector<std::string> children;
    // Eight services but five children: only the processor and the manager have an object of their
    // own here, and the other services do not appear under the holder.
    for (auto* child : global.sceneObject()->transform()->children())
        children.push_back(child->sceneObject()->name());
    EXPECT_EQ(children, (std::vector<std::string>{"AsyncProcessor", "GameManager", "AudioSource",
                                                  "AudioSource", "AudioSource"}));
    auto* manager = global.Get<Tolvarin::Manager::GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsInitialized()) << "awake before the services after it are built";
    EXPECT_NE(manager->Cover(), nullptr);

    // The hint timer and the mission wait run on the processor.
    auto* processor = global.Get<Tolvarin::Runtime::AsyncProcessor>();
    EXPECT_TRUE(global.Get<Tolvarin::Manager::HintManager>()->IsCounting());
    // Both routines belong to the processor, so destroying its object stops them together. The
    // count is read again without stepping a frame, so they must stop at the call itself.
    EXPECT_EQ(engine.routines().RunningCount(), 2u);
    engine::SceneObject::Destroy(processor->sceneObject());
    EXPECT_EQ(engine.routines().RunningCount(), 0u);

    // Index 4 is the last of the three players, after the processor, the manager and two other
    // players. A change in the order in which the set-up creates children moves it.
    auto* music =
        global.sceneObject()->transform()->children()[4]->sceneObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "BGM");
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(GlobalSetUpTest, WithoutAGameManagerTemplateTheMissionServiceCannotBeBuilt) {
    PutSetUp(engine::Template());
    // The missing template by itself is only logged, and the set-up carries on. The exception
    // comes later, when the mission service cannot be built, and it leaves through Global() to the
    // caller.
    EXPECT_THROW(ServiceContainer::Global(), std::invalid_argument);
    EXPECT_EQ(log.Count("ServiceGlobalSettingSO: gameManagerPref is not set"), 1);
}

}  // namespace
