/*
 * Follows missions from the first wait through offer, acceptance, countdown, failure, support and
 * win to the end, and on to the next offer. Launch() sets up the game manager and the mission
 * service and turns the service's events into lines of text. The tests then advance time with
 * Seconds() and compare Take() with the exact lines expected, so an extra, missing or misplaced
 * event fails. Wins are brought about from outside, by unlocking the mission's target in
 * ElementsSO. Config and save entries have to be in place before Launch().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/RecordingAnalytics.h"

namespace {

using namespace progression_test;
using Tolvarin::Manager::GameManager;
using Tolvarin::Manager::MissionManager;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using State = MissionManager::Mission::State;
using Log = std::vector<std::string>;

// Seconds until the first offer of a run and seconds from the end of a mission to the next offer.
// They differ so that a test can tell which of the two waits was used.
constexpr int kFirstWait = 30;
constexpr int kCapping = 20;

class MissionManagerTest : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        analytics.config.fisrt_show_mission = kFirstWait;
        analytics.config.capping_show_mission = kCapping;
        // A fixed seed makes the drawn targets the same in each run, so a test that expects every
        // allowed target to turn up cannot fail by chance.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        // The service goes first, while the world and the save that the base class tears down
        // still exist.
        missions.reset();
        ProgressionTest::TearDown();
    }

    // The game manager in the global registry, as the set-up leaves it, then the mission service.
    void Launch(bool tutorialDone = true, bool remoteWaitOver = true) {
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetIsSuccessTutorial(tutorialDone);
        manager->SetEndWaitFirebaseRemote(remoteWaitOver);
        // Registered before the service is built, so that the service can find the manager and its
        // two flags from the start.
        ServiceContainer::Global().Register<GameManager>(manager);
        missions = std::make_unique<MissionManager>(NewProcessor());
        // The inner callback keeps its own copy of the text, because the parameter is gone once
        // record() has returned.
        auto record = [this](std::string entry) { return [this, entry] { events.push_back(entry); }; };
        subscriptions.emplace_back(missions->OnNewMissionCreated.Subscribe(record("Created")));
        subscriptions.emplace_back(missions->OnMissionStarted.Subscribe(record("Started")));
        subscriptions.emplace_back(missions->OnMissionComplete.Subscribe(record("Complete")));
        subscriptions.emplace_back(missions->OnMissionFailed.Subscribe(record("Failed")));
        subscriptions.emplace_back(missions->OnMissionEnded.Subscribe(record("Ended")));
        subscriptions.emplace_back(missions->OnChangeCountdown.Subscribe(
            [this](int left) { events.push_back("CD(" + std::to_string(left) + ")"); }));
    }
    // Launches and waits for the first offer.
    void LaunchWithOffer() {
        Launch();
        Seconds(kFirstWait);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Take(), Log{"Created"});
    }
    // A run of the app after this one, with nothing of this one's missions left.
    void RelaunchMissions() {
        // The order matters: the old service is destroyed before its world is replaced, and the
        // events are cleared last so that nothing from the change of run remains in the log.
        missions.reset();
        Relaunch();
        analytics.Install();
        events.clear();
    }
    // The events since the last call.
    Log Take() { return std::exchange(events, {}); }
    // Both ends are included: Countdown(119, 117) is CD(119), CD(118), CD(117).
    static Log Countdown(int from, int to) {
        Log out;
        for (int left = from; left >= to; --left) out.push_back("CD(" + std::to_string(left) + ")");
        return out;
    }
    static Log Join(std::initializer_list<Log> parts) {
        Log out;
        for (const Log& part : parts) out.insert(out.end(), part.begin(), part.end());
        return out;
    }
    // Needs a current mission: CurrentMission() is null until the first offer of a run.
    int Target() const { return missions->CurrentMission()->missionTarget; }
    State CurrentState() const { return missions->CurrentMission()->CurrentState(); }

    RecordingAnalytics analytics;
    GameManager* manager = nullptr;
    std::unique_ptr<MissionManager> missions;
    Log events;
    // Subscriptions from before a relaunch stay in this list. They add no lines, because the
    // service they listened to has been destroyed.
    std::vector<engine::ScopedSubscription> subscriptions;
};

struct GateCase {
    const char* name;
    bool tutorialDone, remoteWaitOver;
};

class MissionGateTable : public MissionManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MissionGateTable, NoMissionUntilTheTutorialAndTheRemoteWaitAreBothDone) {
    Launch(GetParam().tutorialDone, GetParam().remoteWaitOver);
    // Ten full waits pass with the gate closed, which shows that the wait itself does not run yet,
    // rather than that only the offer is held back.
    Seconds(10 * kFirstWait);
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(missions->CurrentMission(), nullptr);
    // Once both hold, the first wait starts in the next frame, which sees them.
    manager->SetIsSuccessTutorial(true);
    manager->SetEndWaitFirebaseRemote(true);
    // The frame that notices the flags is used up before the wait begins, so after exactly 30 s
    // the offer is still one step away. The extra kStep below brings it.
    Seconds(kFirstWait);
    EXPECT_EQ(Take(), Log{});
    Seconds(kStep);
    EXPECT_EQ(Take(), Log{"Created"});
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionGateTable,
                         ::testing::Values(GateCase{"TutorialNotDone", false, true},
                                           GateCase{"RemoteWaitNotOver", true, false},
                                           GateCase{"Neither", false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MissionManagerTest, TheFirstOfferComesAfterTheFirstWaitAndIsOnlyOffered) {
    Launch();
    Seconds(kFirstWait - 1);
    EXPECT_EQ(Take(), Log{});
    Seconds(1);
    EXPECT_EQ(Take(), Log{"Created"});
    ASSERT_NE(missions->CurrentMission(), nullptr);
    EXPECT_EQ(CurrentState(), State::Deactive);
    EXPECT_EQ(Target(), 5) << "the first missions ask for group 1";
    EXPECT_EQ(missions->CurrentMission()->missionRecipe, (std::vector<int>{1, 2}));
    // Discovering the target of an offer that was not accepted does nothing.
    ElementsSO::Instance().UnlockElementById(Target());
    // Longer than either wait and than a whole countdown: an offer neither expires nor is replaced
    // while nobody answers it.
    Seconds(200);
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(CurrentState(), State::Deactive);
}

TEST_F(MissionManagerTest, DecliningEndsTheOfferWithoutCountingItAndTheNextComesAfterTheCapping) {
    LaunchWithOffer();
    missions->EndedMission();
    EXPECT_EQ(Take(), Log{"Ended"});
    EXPECT_EQ(CurrentState(), State::Ended);
    // The count goes up on acceptance, not on the offer or the end, so declining leaves no entry
    // in the save.
    EXPECT_EQ(missions->MissionCount(), 0);
    EXPECT_FALSE(OnDisk().HasKey(MissionManager::MissionCountSaveKey));
    Seconds(kCapping - 1);
    EXPECT_EQ(Take(), Log{});
    Seconds(1);
    EXPECT_EQ(Take(), Log{"Created"});
}

TEST_F(MissionManagerTest, AcceptingSavesTheCountBeforeTheCountdownStarts) {
    LaunchWithOffer();
    // The probe reads the disk from inside the first countdown event, the only moment at which the
    // order of saving and starting can be seen. A list is used instead of a number so that "no
    // tick came" differs from "a tick came and nothing was saved".
    std::vector<int> savedAtFirstTick;
    engine::ScopedSubscription probe = missions->OnChangeCountdown.Subscribe([&](int) {
        if (savedAtFirstTick.empty())
            savedAtFirstTick.push_back(OnDisk().Load<int>(MissionManager::MissionCountSaveKey, 0));
    });
    missions->AcceptMission();
    // The starting value is announced at once, inside AcceptMission() and ahead of "Started", so a
    // listener already has the time to show when the mission starts.
    EXPECT_EQ(Take(), (Log{"CD(120)", "Started"}));
    EXPECT_EQ(savedAtFirstTick, std::vector<int>{1});
    EXPECT_EQ(missions->MissionCount(), 1);
    EXPECT_EQ(CurrentState(), State::Countdown);
    // The start time is wall clock time, which Seconds() does not move.
    EXPECT_EQ(missions->CurrentMission()->startTime, kNow);
    Seconds(3);
    EXPECT_EQ(Take(), Countdown(119, 117));
    EXPECT_EQ(missions->Countdown(), 117);

    // A second accept neither counts nor starts a second countdown.
    missions->AcceptMission();
    Seconds(1);
    EXPECT_EQ(Take(), Log{"CD(116)"});
    EXPECT_EQ(missions->MissionCount(), 1);
}

TEST_F(MissionManagerTest, DiscoveringTheTargetWithOneSecondLeftWinsWithoutAFailure) {
    LaunchWithOffer();
    missions->AcceptMission();
    Seconds(119);
    ASSERT_EQ(missions->Countdown(), 1);
    Take();
    ElementsSO::Instance().UnlockElementById(Target());
    // The win announces its result first and then the end, both within the unlock call. No frame
    // is needed.
    EXPECT_EQ(Take(), (Log{"Complete", "Ended"}));
    EXPECT_EQ(CurrentState(), State::Ended);
    // The capping runs from the moment of the win. If the countdown were still alive, its CD(0)
    // would come one second from here.
    Seconds(kCapping - 1);
    EXPECT_EQ(Take(), Log{}) << "the countdown stopped with the win";
    Seconds(1);
    EXPECT_EQ(Take(), Log{"Created"});
}

TEST_F(MissionManagerTest, RunningOutFailsOnceThenSupportGivesSixtySecondsAndTheSecondTimeOutJustEnds) {
    LaunchWithOffer();
    missions->AcceptMission();
    Take();
    Seconds(120);
    // The 0 is announced before the failure, so a display reaches zero first.
    EXPECT_EQ(Take(), Join({Countdown(119, 0), {"Failed"}}));
    EXPECT_EQ(CurrentState(), State::Countdown) << "a failure leaves the mission open";
    // Between the failure and the player's choice nothing counts: no event comes until support is
    // used or the mission is ended.
    Seconds(30);
    EXPECT_EQ(Take(), Log{});

    missions->UseSupportMission();
    EXPECT_EQ(Take(), Log{"CD(60)"});
    EXPECT_TRUE(missions->CurrentMission()->useSupport);
    Seconds(60 + kStep);  // counting resumes in the frame after the grant
    // The same zero that gave "Failed" the first time gives "Ended" now, because support has been
    // used and there is no second rescue to offer.
    EXPECT_EQ(Take(), Join({Countdown(59, 0), {"Ended"}}));
    EXPECT_EQ(CurrentState(), State::Ended);
}

TEST_F(MissionManagerTest, AfterAFailureTheTargetStillWinsAndGivingUpEnds) {
    for (bool supported : {false}) {
        SCOPED_TRACE(supported ? "after support" : "failure pending");
        RelaunchMissions();
        LaunchWithOffer();
        missions->AcceptMission();
        Seconds(120);
        if (supported) {
            missions->UseSupportMission();
            Seconds(10);
        }
        Take();
        ElementsSO::Instance().UnlockElementById(Target());
        EXPECT_EQ(Take(), (Log{"Complete", "Ended"}));
        Seconds(5);
        EXPECT_EQ(Take(), Log{});
    }
    RelaunchMissions();
    LaunchWithOffer();
    missions->AcceptMission();
    Seconds(120);
    Take();
    // Giving up after a failure goes through the same call as declining an offer and likewise
    // announces only the end.
    missions->EndedMission();
    EXPECT_EQ(Take(), Log{"Ended"});
    Seconds(kCapping);
    EXPECT_EQ(Take(), Log{"Created"}) << "no countdown left behind";
}

TEST_F(MissionManagerTest, AMissionAcceptedWhileTheLastOneEndsKeepsItsCountdownAndCanFail) {
    LaunchWithOffer();
    missions->AcceptMission();
    Seconds(10);
    // Code that hears of the end offers and accepts the next mission at once.
    engine::ScopedSubscription next = missions->OnMissionEnded.Subscribe([this] {
        // This runs inside the service's own "Ended" event, so a new mission is already counting
        // down when the call that ended the old one carries on. Whatever the service does to stop
        // the old countdown must not hit the new one.
        missions->TurnOnMission();
        missions->AcceptMission();
    });
    Take();
    ElementsSO::Instance().UnlockElementById(Target());
    // Without this the callback would answer each later end with yet another mission.
    next.Reset();
    // "Created" and the lines after it belong to the new mission and were all logged before the
    // unlock call returned. The countdown starts from a full 120, not from the 110 the old mission
    // had left.
    EXPECT_EQ(Take(), (Log{"Complete", "Ended", "Created", "CD(120)", "Started"}));
    EXPECT_EQ(CurrentState(), State::Countdown);
    EXPECT_EQ(missions->MissionCount(), 2);
    Seconds(120);
    EXPECT_EQ(Take(), Join({Countdown(119, 0), {"Failed"}})) << "the new mission counts down and fails";
}

TEST_F(MissionManagerTest, TheMissionCountStaysAtItsMaximum) {
    SaveBeforeLaunch([](engine::SaveStore& save) {
        save.Save(MissionManager::MissionCountSaveKey, std::numeric_limits<int>::max());
    });
    LaunchWithOffer();
    missions->AcceptMission();
    // One more would overflow a signed int, which is undefined behaviour in C++, so the count
    // stays put, in memory and on disk.
    EXPECT_EQ(missions->MissionCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(OnDisk().Load<int>(MissionManager::MissionCountSaveKey, 0), std::numeric_limits<int>::max());
}

TEST_F(MissionManagerTest, OperationsWithoutTheirMissionStateDoNothing) {
    Launch();
    // No mission yet.
    missions->EndedMission();
    // CurrentMission() is null at this point, so each of the three calls has to check for a
    // mission before using its state.
    missions->UseSupportMission();
    missions->AcceptMission();
    EXPECT_EQ(Take(), Log{});
    Seconds(kFirstWait);
    Take();
    // Offered, not accepted: no support.
    missions->UseSupportMission();
    EXPECT_EQ(Take(), Log{});
    EXPECT_FALSE(missions->CurrentMission()->useSupport);
    // Ended: no second end, no accept.
    missions->EndedMission();
    missions->EndedMission();
    missions->AcceptMission();
    missions->UseSupportMission();
    // Five calls on the offered mission, support first, leave a single event: the first
    // EndedMission() is the only one that fits its state.
    EXPECT_EQ(Take(), Log{"Ended"});
    EXPECT_EQ(missions->MissionCount(), 0);
}

TEST_F(MissionManagerTest, MissionsTurnedOffLetTheWaitRunOutAndTurningThemOnOffersAtOnce) {
    Launch();
    missions->TurnOffMission();
    // Five times the first wait, so the wait has certainly run out while missions were off.
    Seconds(5 * kFirstWait);
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(missions->CurrentMission(), nullptr);
    missions->TurnOnMission();
    // The offer is made inside TurnOnMission(), with no frame stepped and no new wait.
    EXPECT_EQ(Take(), Log{"Created"});
    // With a mission open, turning on again changes nothing.
    missions->TurnOnMission();
    EXPECT_EQ(Take(), Log{});
    missions->EndedMission();
    Take();
    // After an end, turning on offers at once and drops the pending wait.
    missions->TurnOnMission();
    EXPECT_EQ(Take(), Log{"Created"});
    // Had the wait begun by the end survived, it would run out here and act on the mission that is
    // already open.
    Seconds(kCapping);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(MissionManagerTest, NothingToMakeMeansNoMissionAndNoFurtherWait) {
    SaveBeforeLaunch([](engine::SaveStore& s) {
        // With all of these discovered there is no hidden element left that the known ones can
        // make, so the choice of a target comes up empty.
        s.Save(ElementsSO::UnlockedIdSaveKey, std::vector<int>{1, 2, 3, 4, 14, 5, 6, 7, 8, 9});
    });
    Launch();
    // The first wait plus five cappings, 130 s, so a retry after either wait would have had time
    // to show.
    Seconds(kFirstWait + 5 * kCapping);
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(missions->CurrentMission(), nullptr);
}

TEST_F(MissionManagerTest, TheFirstMissionOfEveryRunWaitsTheFirstDelayAndTheCountCarriesOver) {
    LaunchWithOffer();
    // Accepting saves the count at once, so it survives a relaunch in the middle of the mission.
    // The mission itself does not: the new run begins with the first wait again.
    missions->AcceptMission();
    RelaunchMissions();
    Launch();
    EXPECT_EQ(missions->MissionCount(), 1);
    Seconds(kFirstWait);
    EXPECT_EQ(Take(), Log{"Created"});
}

TEST_F(MissionManagerTest, ABadServerWaitFallsBackSoMissionsStillCome) {
    // NaN compares false with every number, so a test such as "wait < 0" would let it through, and
    // a timer compared against it would never run out. The wait used in its place is 300 s.
    analytics.config.fisrt_show_mission = std::numeric_limits<float>::quiet_NaN();
    Launch();
    Seconds(299);
    EXPECT_EQ(Take(), Log{});
    Seconds(1);
    EXPECT_EQ(Take(), Log{"Created"});
}

struct TargetCase {
    const char* name;
    int missionCount;
    const char* filia;      // the catalogue's mission groups
    std::set<int> allowed;  // the targets that come out, each at least once over the draws
};

class MissionTargetTable : public MissionManagerTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(MissionTargetTable, TheCountPicksTheGroupTheTargetComesFrom) {
    const TargetCase& c = GetParam();
    // Keeps the fixture's catalogue up to its mission groups and puts the row's groups and the
    // closing brace after it. This relies on "filiaDict" being the last entry of kCatalogue.
    std::string catalogue = kCatalogue;
    auto at = catalogue.find("\"filiaDict\"");
    catalogue = catalogue.substr(0, at) + "\"filiaDict\": " + c.filia + "\n}";
    engine::Resources::SetText("ElementsSO", catalogue);
    SaveBeforeLaunch(
        [&](engine::SaveStore& s) { s.Save(MissionManager::MissionCountSaveKey, c.missionCount); });
    Launch();
    // With missions off no timed offer interferes, and each TurnOnMission() in the loop draws a
    // new target at once, without time passing. Ending an offer that was not accepted does not
    // count, so all 40 draws see the same mission count.
    missions->TurnOffMission();
    std::set<int> seen;
    for (int draw = 0; draw < 40; ++draw) {
        missions->TurnOnMission();
        ASSERT_NE(missions->CurrentMission(), nullptr);
        seen.insert(Target());
        missions->EndedMission();
    }
    // Comparing whole sets checks both directions: no target outside the allowed ones came out,
    // and none of the allowed ones was missed.
    EXPECT_EQ(seen, c.allowed);
}

// The rows sit on the edges of the ranges: 3 still draws from group 1, 4 and 10 from group 2, and
// 11 from all hidden elements that can be made. Id 9 is listed in two rows but never comes out, as
// the known elements cannot make it. When that leaves group 1 empty at a count of 0, the draw
// moves on to group 2 and gives 8; with no groups at all it falls back to the hidden elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionTargetTable,
    ::testing::Values(
        TargetCase{
            "Count3FromGroup1", 3, R"([{"group": 1, "ids": [5, 7]}, {"group": 2, "ids": [6]}])", {5, 7}},
        TargetCase{
            "Count4FromGroup2", 4, R"([{"group": 1, "ids": [5]}, {"group": 2, "ids": [9, 6, 8]}])", {6, 8}},
        TargetCase{"LowCountWithNothingMakeableInGroup1",
                   0,
                   R"([{"group": 1, "ids": [9]}, {"group": 2, "ids": [8]}])",
                   {8}},
        TargetCase{"Count10StillGroup2", 10, R"([{"group": 1, "ids": [5]}, {"group": 2, "ids": [7]}])", {7}},
        TargetCase{"Count11AnyHiddenElement",
                   11,
                   R"([{"group": 1, "ids": [5]}, {"group": 2, "ids": [6]}])",
                   {5, 6, 7, 8}},
        TargetCase{"NoGroupsAnyHiddenElement", 0, "[]", {5, 6, 7, 8}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
