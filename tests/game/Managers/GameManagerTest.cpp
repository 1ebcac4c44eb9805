/*
 * Runs GameManager in an engine world that moves only when stepped, and checks what reaches the
 * save and how the screen cover accompanies scene loads. Tests start with Launch(), which builds
 * the manager and steps one frame, then change it and step the world by kFrame. OnDisk() reads the
 * saved state apart from the manager, so a value held in memory is not mistaken for a saved one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Support/TestGameManagerTemplate.h"

namespace {

using namespace progression_test;
using Brasko::UserData;
using Tolvarin::Manager::GameManager;

constexpr float kFrame = 1.0f / 60;

class GameManagerTest : public ProgressionTest {
  protected:
    // The time scale is global and one load case sets it to 0, so it goes back to 1 here.
    // Otherwise the tests that follow in the same process would run with scaled time standing
    // still.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ProgressionTest::TearDown();
    }
    // The manager as the registry copies it (kept across scene loads), after its first frame.
    GameManager* Launch(bool withCover = true) {
        auto* manager = TestGameManagerTemplate(withCover).Instantiate<GameManager>();
        // The load tests go on using the manager pointer after the active scene has changed, so
        // its object has to outlive the scene it was created in.
        engine::SceneObject::DontDestroyOnLoad(manager->sceneObject());
        world->Step(kFrame);
        return manager;
    }
    // Tells "never written" from "written with default values". A plain Load with a default of {}
    // would give the same record in both cases, and the save table could not see the difference.
    std::optional<UserData> SavedRecord() const {
        engine::SaveStore disk = OnDisk();
        if (!disk.HasKey(GameManager::SaveUserDataKey)) return std::nullopt;
        return disk.Load<UserData>(GameManager::SaveUserDataKey, {});
    }
};

TEST_F(GameManagerTest, EachLaunchCountsOnceAndTheRecordCarriesOverThroughTheSave) {
    GameManager* first = Launch();
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(first->UserData(), UserData{}) << "a missing entry gives the default record";
    EXPECT_EQ(first->CurrentGameId(), 1);
    EXPECT_EQ(first->OpenGameCount(), 1);
    EXPECT_EQ(OnDisk().Load<int>(GameManager::OpenGameCountKey, 0), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    first->SetIsSuccessTutorial(true);
    first->SetPlayTime(42);
    // The launch count is already on disk at this point, but the tutorial flag and the play time
    // get there only through the quit. Without this call the second launch would find neither.
    world->Quit();

    Relaunch();
    GameManager* second = Launch();
    EXPECT_EQ(second->OpenGameCount(), 2);
    EXPECT_EQ(OnDisk().Load<int>(GameManager::OpenGameCountKey, 0), 2);
    EXPECT_TRUE(second->IsSuccessTutorial());
    EXPECT_EQ(second->PlayTime(), 42);
    EXPECT_FALSE(second->EndWaitFirebaseRemote()) << "set by the launch screen in every run";
}

struct SaveCase {
    const char* name;
    std::function<void(engine::Engine&)> act;
    bool saved;
};

class GameManagerSaveTable : public GameManagerTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(GameManagerSaveTable, TheRecordReachesTheSaveOnlyOnPauseAndQuit) {
    GameManager* manager = Launch();
    // Both setters move a field off its default, so the saved record can be recognised: {7, false,
    // true, 0} holds the 7 and the true set here, with the other two fields left as they were.
    manager->SetShowedRate(true);
    manager->SetCurrentGameId(7);
    world->Step(kFrame);
    EXPECT_EQ(SavedRecord(), std::nullopt) << "setting a field saves nothing";
    GetParam().act(*world);
    if (GetParam().saved)
        EXPECT_EQ(SavedRecord(), (UserData{7, false, true, 0}));
    else
        EXPECT_EQ(SavedRecord(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSaveTable,
    ::testing::Values(SaveCase{"Pause", [](engine::Engine& e) { e.SetPaused(true); }, true},
                      SaveCase{"Quit", [](engine::Engine& e) { e.Quit(); }, true},
                      SaveCase{"FramesGoBy",
                               [](engine::Engine& e) {
                                   // 120 frames of 1/60 s make two seconds, so a save made on a
                                   // short timer would show up here.
                                   for (int i = 0; i < 120; ++i) e.Step(kFrame);
                               },
                               false},
                      SaveCase{"FocusLost", [](engine::Engine& e) { e.SetFocused(false); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameManagerTest, TheFirstFrameUncoversTheScreen) {
    GameManager* manager = Launch();
    SceneTransition* cover = manager->Cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->CurrentState(), SceneTransition::State::Fading);
    // Ten frames are about 0.17 s, enough for the cover to finish fading and switch its object
    // off.
    for (int i = 0; i < 10; ++i) world->Step(kFrame);
    EXPECT_EQ(cover->CurrentState(), SceneTransition::State::FadeOut);
    EXPECT_FALSE(cover->sceneObject()->activeSelf());
}

// A load with held activation: the new scene may not activate before the cover reports that it is
// fully shown, although the load itself is ready (progress 0.9) after two frames.
struct LoadCase {
    const char* name;
    float timeScale;
};

class GameManagerLoadTable : public GameManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GameManagerLoadTable, TheSceneActivatesOnlyBehindAFullyShownCover) {
    std::vector<std::string> built;
    // The callback takes the scene name by value, because the loop variable is gone when the scene
    // is built, and the list by reference, because the test reads it afterwards.
    for (const char* scene : {"Board", "Other"})
        world->RegisterScene(scene, [&built, scene] { built.push_back(scene); });
    GameManager* manager = Launch();
    // Lets the uncovering from the launch finish first, so that the load starts from a hidden
    // cover and the frames counted below belong to this load alone.
    for (int i = 0; i < 10; ++i) world->Step(kFrame);
    // With a scale of 0 no scaled time passes, yet the expectations below are the same for both
    // rows. The cover and the load therefore have to advance on unscaled time, or a paused game
    // could never change scenes.
    engine::Time::SetTimeScale(GetParam().timeScale);
    const std::string before = world->activeScene().name();

    manager->LoadScene("Board", "from", "to");
    EXPECT_TRUE(manager->IsLoadingScene());
    EXPECT_EQ(manager->LastScene(), before);
    EXPECT_EQ(manager->NextSceneConfig(), "to");
    manager->LoadScene("Other", "", "");  // ignored while the load runs
    SceneTransition* cover = manager->Cover();

    // -1 stands for "not seen yet". If the scene never activates, the loop gives up after 120
    // frames and activatedAt stays at -1, which cannot equal shownAt + 1 below.
    int shownAt = -1, activatedAt = -1;
    for (int frame = 0; frame < 120 && activatedAt < 0; ++frame) {
        world->Step(kFrame);
        // The scene is looked at before the cover. If it activated before the cover had been seen
        // fully shown in an earlier frame, shownAt would stay at -1 and the assertion after the
        // loop would fail.
        if (world->activeScene().name() == "Board")
            activatedAt = frame;
        else if (shownAt < 0 && cover->CurrentState() == SceneTransition::State::FadeIn)
            shownAt = frame;
    }
    // 0.3 s is 18 frames at kFrame. The bound of 10 leaves room for rounding and for the frames in
    // which the load starts, and still rejects a cover that jumps straight to shown.
    ASSERT_GE(shownAt, 10) << "the cover takes 0.3 s to show";
    EXPECT_EQ(activatedAt, shownAt + 1) << "allowed in the routine step after the cover is shown";
    EXPECT_EQ(built, std::vector<std::string>{"Board"});
    EXPECT_FALSE(manager->IsLoadingScene());
    EXPECT_EQ(cover->CurrentState(), SceneTransition::State::Fading) << "uncovering the new scene";
    for (int i = 0; i < 30; ++i) world->Step(kFrame);
    EXPECT_EQ(cover->CurrentState(), SceneTransition::State::FadeOut);
    EXPECT_EQ(world->activeScene().name(), "Board");

    // Once the load is over the next one is taken, and the last scene is remembered.
    manager->LoadLastScene();
    EXPECT_TRUE(manager->IsLoadingScene());
    // LastScene() names the scene being left, so it changes to "Board" as soon as the way back
    // begins.
    EXPECT_EQ(manager->LastScene(), "Board");
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerLoadTable,
                         ::testing::Values(LoadCase{"NormalTime", 1}, LoadCase{"TimeScaleZero", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameManagerTest, PlayLevelSetsTheLevelAndLoadsTheMainScene) {
    world->RegisterScene("MainScene", [] {});
    GameManager* manager = Launch();
    manager->PlayLevel(4);
    EXPECT_EQ(manager->CurrentGameId(), 4);
    // One second of frames covers the 0.3 s of covering and the activation that follows it.
    for (int i = 0; i < 60; ++i) world->Step(kFrame);
    EXPECT_EQ(world->activeScene().name(), "MainScene");
}

TEST_F(GameManagerTest, WithoutACoverScenesChangeUncoveredAndAnUnknownSceneEndsTheLoad) {
    world->RegisterScene("Board", [] {});
    GameManager* manager = Launch(false);
    EXPECT_EQ(log.Count("no SceneTransition among the children of 'GameManager'"), 1);
    // The failure is settled inside the call: no frame is stepped before the check. If the loading
    // flag stayed set, the LoadScene("Board") below would be ignored.
    manager->LoadScene("Nowhere", "", "");
    EXPECT_FALSE(manager->IsLoadingScene());
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
    manager->LoadScene("Board", "", "");
    // Five frames are enough only because there is no cover to wait for. With one, the scene could
    // not activate before the cover was shown.
    for (int i = 0; i < 5; ++i) world->Step(kFrame);
    EXPECT_EQ(world->activeScene().name(), "Board");
    EXPECT_FALSE(manager->IsLoadingScene());
    EXPECT_EQ(log.Count("no SceneTransition"), 1) << "said once";
}

}  // namespace
