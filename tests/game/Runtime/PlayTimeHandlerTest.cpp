/*
 * Checks that the saved play time grows by one for each second of game time, and that certain
 * totals send an analytics event once per installation. MilestoneEvent is tested alone with a
 * table of totals. The other tests build a launch with a chosen total, step the clock with
 * Seconds, and read the manager's total and the recorded events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/PlayTimeHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/RecordingAnalytics.h"

namespace {

using namespace progression_test;
using Tolvarin::Manager::GameManager;
using Tolvarin::Runtime::PlayTimeHandler;

// A total must equal a milestone, not just have passed it: 180 is 3 minutes and names an event,
// while 179 and 181 name none. The last one is 2100, or 35 minutes. Zero and negative totals name
// nothing.
TEST(PlayTimeMilestones, OnlyTheExactSecondsOfAMilestoneNameAnEvent) {
    struct Row {
        int seconds;
        std::optional<std::string> event;
    } rows[] = {{179, std::nullopt},
                {180, "FTUE_user_playtime_3m"},
                {181, std::nullopt},
                {300, "FTUE_user_playtime_5m"},
                {600, "FTUE_user_playtime_10m"},
                {900, "FTUE_user_playtime_15m"},
                {1200, "FTUE_user_playtime_20m"},
                {1500, "FTUE_user_playtime_25m"},
                {1800, "FTUE_user_playtime_30m"},
                {2100, "FTUE_user_playtime_35m"},
                {2101, std::nullopt},
                {0, std::nullopt},
                {-180, std::nullopt}};
    for (const Row& row : rows) {
        auto event = PlayTimeHandler::MilestoneEvent(row.seconds);
        // The returned name is copied into a std::string so that both sides are the same optional
        // type; no event stays nullopt.
        EXPECT_EQ(event ? std::optional<std::string>(std::string(*event)) : std::nullopt, row.event)
            << row.seconds;
    }
}

class PlayTimeHandlerTest : public ProgressionTest {
  protected:
    // One test stops the game clock through this static setting. Restoring it here also covers a
    // test that ends early on a failed assertion.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ProgressionTest::TearDown();
    }
    // A launch whose saved total is `playTime`, with the counter in its scene.
    GameManager* Launch(int playTime) {
        // The total is set and the manager registered before the counter is created, so the
        // counter can find both from its first moment.
        auto* manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetPlayTime(playTime);
        ServiceContainer::Global().Register<GameManager>(manager);
        engine::SceneObject::Create("PlayTime")->AddComponent<PlayTimeHandler>();
        return manager;
    }
    // Belongs to the fixture and not to a launch, so its list runs on across Relaunch.
    RecordingAnalytics analytics;
};

// From 178, a wait of 0.75 s adds nothing and another 0.25 s completes the first second. The next
// second reaches 180 and sends the event, and 30 more send no second one.
TEST_F(PlayTimeHandlerTest, CountsEachSecondOfGameTimeAndSendsAMilestoneOnce) {
    GameManager* manager = Launch(178);
    Seconds(0.75);
    EXPECT_EQ(manager->PlayTime(), 178) << "the first second comes one second after creation";
    Seconds(0.25);
    EXPECT_EQ(manager->PlayTime(), 179);
    EXPECT_TRUE(analytics.events.empty());
    Seconds(1);
    EXPECT_EQ(manager->PlayTime(), 180);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"FTUE_user_playtime_3m"});
    Seconds(30);
    EXPECT_EQ(manager->PlayTime(), 210);
    EXPECT_EQ(analytics.events.size(), 1u);

    engine::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_EQ(manager->PlayTime(), 210) << "the game clock stands still";
    // The clock runs again before the pause, so the pause alone must hold the total at 210.
    engine::Time::SetTimeScale(1);
    world->SetPaused(true);
    Seconds(5);
    EXPECT_EQ(manager->PlayTime(), 210) << "nothing counts in the background";
}

TEST_F(PlayTimeHandlerTest, AMilestoneReachedAgainInALaterLaunchSendsNothing) {
    // The first launch sent the milestone but never saved its record, so the next one reaches 180 again.
    Launch(179);
    Seconds(1);
    // Must stop the test on failure: the silence of the second launch proves nothing unless the
    // first one sent the event.
    ASSERT_EQ(analytics.events, std::vector<std::string>{"FTUE_user_playtime_3m"});
    Relaunch();
    GameManager* manager = Launch(179);
    Seconds(1);
    EXPECT_EQ(manager->PlayTime(), 180);
    EXPECT_EQ(analytics.events.size(), 1u) << "once per installation, through the preference store";
}

// 2100 is itself a milestone, but it is sent on arriving there, not on starting from it. The 60
// seconds count on to 2160 without an event.
TEST_F(PlayTimeHandlerTest, ASavedTotalPastTheLastMilestoneSendsNothing) {
    GameManager* manager = Launch(2100);
    Seconds(60);
    EXPECT_EQ(manager->PlayTime(), 2160);
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
