// The developer panel: which texts jump to a game id, and the mission switches on the real
// mission service.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Runtime/UI/Cheat/CheatUIHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/RecordingAnalytics.h"

namespace {

using namespace progression_test;
using Tolvarin::Manager::GameManager;
using Tolvarin::Manager::MissionManager;

// Sets up the panel over a real game manager and mission service, both registered as global
// services, and counts the offers the service announces. The tests press the panel's buttons by
// calling its methods.
class CheatUIHandlerTest : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        analytics.config.fisrt_show_mission = 10;
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetIsSuccessTutorial(true);
        manager->SetEndWaitFirebaseRemote(true);
        ServiceContainer::Global().Register<GameManager>(manager);
        missions = std::make_shared<MissionManager>(NewProcessor());
        ServiceContainer::Global().Register<MissionManager>(missions);
        subscription = missions->OnNewMissionCreated.Subscribe([this] { ++offers; });
        auto* rt = engine::RectTransform::Create("CheatUIHandler", nullptr);
        cheat = rt->sceneObject()->AddComponent<CheatUIHandler>();
        auto* text = engine::RectTransform::Create("Text", rt)->sceneObject()->AddComponent<engine::Text>();
        cheat->levelTxt =
            rt->sceneObject()->AddComponent<engine::InputField>(engine::InputFieldDef{.textComponent = text});
    }
    void TearDown() override {
        // Drops the listener, which captures this fixture, before letting go of the service it
        // listens to; the base teardown comes last.
        subscription.Reset();
        missions.reset();
        ProgressionTest::TearDown();
    }

    RecordingAnalytics analytics;
    GameManager* manager = nullptr;
    std::shared_ptr<MissionManager> missions;
    CheatUIHandler* cheat = nullptr;
    engine::ScopedSubscription subscription;
    int offers = 0;
};

// A text typed into the panel and the id it must give; an empty id means the text is refused.
struct JumpCase {
    const char* text;
    std::optional<int> id;
};

TEST_F(CheatUIHandlerTest, JumpsOnlyToAWholeGameId) {
    // Refused are the empty text, letters, a fraction, a minus sign, zero, a leading space and
    // 99999999999, which is too large for a 32-bit int.
    for (const JumpCase& c :
         {JumpCase{"12", 12}, JumpCase{"1", 1}, JumpCase{"", {}}, JumpCase{"abc", {}}, JumpCase{"1.5", {}},
          JumpCase{"-3", {}}, JumpCase{"0", {}}, JumpCase{" 7", {}}, JumpCase{"99999999999", {}}}) {
        EXPECT_EQ(CheatUIHandler::ParseGameId(c.text), c.id) << c.text;
        // Each case starts again from game 5, which no case asks for, so a refused text shows as
        // the id staying 5.
        manager->SetCurrentGameId(5);
        // An accepted jump closed the panel in the previous case, so it is opened again.
        cheat->TurnOn();
        cheat->levelTxt.Get()->SetText(c.text);
        cheat->ToBtn();
        EXPECT_EQ(manager->CurrentGameId(), c.id.value_or(5)) << c.text;
        EXPECT_EQ(cheat->sceneObject()->activeSelf(), !c.id) << "a jump closes the panel: " << c.text;
    }
}

TEST_F(CheatUIHandlerTest, TheMissionSwitchesStopAndRestartOffers) {
    cheat->TurnOn();
    cheat->TurnOffMission();
    EXPECT_TRUE(cheat->sceneObject()->activeSelf()) << "the panel stays open";
    Seconds(20);
    // Offers are counted from SetUp on, so this also rules out one made before missions were
    // switched off.
    EXPECT_EQ(offers, 0) << "no offer while missions are off";
    cheat->TurnOnMission();
    EXPECT_EQ(offers, 1) << "switching on offers one at once";
    EXPECT_FALSE(cheat->sceneObject()->activeSelf());
}

}  // namespace
