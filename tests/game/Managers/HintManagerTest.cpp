/*
 * Checks the wait for a free hint and the stock of hints. The time left is worked out from the
 * wall clock at launch and then counted down in game seconds, so the tests move the two
 * separately: engine::Clock::Advance for the wall clock, Seconds() for the game. Launch() builds a
 * manager and records the values it announces, which lets the tests check their number and order.
 * Saved values have to be written before Launch().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/HintManager.h"

namespace {

using namespace progression_test;
using std::chrono::seconds;
using Tolvarin::Manager::HintManager;

class HintManagerTest : public ProgressionTest {
  protected:
    std::unique_ptr<HintManager> Launch() {
        auto hints = std::make_unique<HintManager>(NewProcessor());
        // A test may launch twice, so the events of the earlier manager are dropped here.
        timeEvents.clear();
        countEvents.clear();
        // Subscribing comes after the constructor, so nothing announced during construction is
        // recorded.
        subscriptions.emplace_back(
            hints->OnTimeToFreeChanged.Subscribe([this](int left) { timeEvents.push_back(left); }));
        subscriptions.emplace_back(
            hints->OnHintCountChanged.Subscribe([this](int count) { countEvents.push_back(count); }));
        return hints;
    }
    std::vector<int> timeEvents;
    std::vector<int> countEvents;
    // Declared after the two lists so that it is destroyed before them: the callbacks push into
    // those lists.
    std::vector<engine::ScopedSubscription> subscriptions;
};

struct TimerCase {
    const char* name;
    // A negative number puts the saved claim in the future, as happens when the device clock is
    // set back.
    std::optional<int64_t> savedSecondsAgo;  // none: no save entry
    int firstTimeToFree;
    int gameSecondsUntilReady;  // 0: ready at once, the timer ended
};

class HintTimerTable : public HintManagerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(HintTimerTable, TheFirstStepReadsTheWallClockThenGameSecondsCount) {
    const TimerCase& c = GetParam();
    if (c.savedSecondsAgo)
        SaveBeforeLaunch([&](engine::SaveStore& s) {
            s.Save(HintManager::LastGiveHintTimeSaveKey, kNow - seconds(*c.savedSecondsAgo));
        });
    auto hints = Launch();
    EXPECT_EQ(hints->TimeToFree(), c.firstTimeToFree);
    EXPECT_EQ(hints->HintCount(), 0);
    if (c.gameSecondsUntilReady == 0) {
        EXPECT_FALSE(hints->IsCounting());
        return;
    }
    // The wall clock stands still from here: only game time moves the timer.
    Seconds(c.gameSecondsUntilReady - 1);
    // One second short of the end the timer must still run. Together with the check after the next
    // second this pins the end to the exact second.
    EXPECT_EQ(hints->TimeToFree(), 1);
    EXPECT_TRUE(hints->IsCounting());
    Seconds(1);
    EXPECT_EQ(hints->TimeToFree(), 0);
    EXPECT_FALSE(hints->IsCounting());
    EXPECT_EQ(timeEvents.back(), 0);
    // One event comes for each game second, the last one with 0: a wait of 180 gives 180 events,
    // 179 down to 0. For a claim 100 s in the future there are 400, because the first 100 seconds
    // are announced too while the value stays clamped at 300.
    EXPECT_EQ(static_cast<int>(timeEvents.size()), c.gameSecondsUntilReady);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintTimerTable,
    ::testing::Values(TimerCase{"NoSave", std::nullopt, 300, 300}, TimerCase{"Claimed120sAgo", 120, 180, 180},
                      TimerCase{"Claimed299sAgo", 299, 1, 1}, TimerCase{"Claimed300sAgo", 300, 0, 0},
                      TimerCase{"Claimed10MinutesAgo", 600, 0, 0},
                      // A clock set back: the wait grows by the same amount.
                      TimerCase{"Claimed100sInTheFuture", -100, 300, 400},
                      // Far beyond 32 bits of seconds either way: clamped, never wrapped.
                      TimerCase{"ClaimedCenturiesAgo", int64_t{200} * 365 * 86400, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HintManagerTest, TimeInTheBackgroundCountsOnlyFromTheNextStart) {
    auto hints = Launch();
    Seconds(10);
    EXPECT_EQ(hints->TimeToFree(), 290);
    engine::Clock::Advance(seconds(250));  // the app sat in the background; game time did not move
    world->SetPaused(true);
    Seconds(5);
    world->SetPaused(false);
    Seconds(1);  // the first frame after a resume carries no time
    EXPECT_EQ(hints->TimeToFree(), 290);
    // Before the first claim nothing is saved, so every launch starts the wait from its own "now".
    hints.reset();
    Relaunch();
    // The wall clock is 250 s further on than at the first launch, yet the full 300 s are left,
    // because there is no saved claim to measure from.
    EXPECT_EQ(Launch()->TimeToFree(), 300);
}

TEST_F(HintManagerTest, AClaimAddsTwoSavesBothKeysAndCountsFrom300Again) {
    SaveBeforeLaunch([](engine::SaveStore& s) {
        s.Save(HintManager::HintCountSaveKey, 3);
        // 400 s is past the 300 s wait, so the hint is ready at launch. The stock of 3 shows below
        // that a claim adds to what is there: 3 + 2 = 5.
        s.Save(HintManager::LastGiveHintTimeSaveKey, kNow - seconds(400));
    });
    auto hints = Launch();
    ASSERT_EQ(hints->TimeToFree(), 0);
    // Moves the wall clock off kNow, so that the saved claim time, kNow + 7 s, can be told from
    // both the launch time and the old claim.
    engine::Clock::Advance(seconds(7));

    hints->OnGetFreeHint();
    EXPECT_EQ(hints->HintCount(), 5);
    EXPECT_EQ(countEvents, std::vector<int>{5});
    EXPECT_EQ(timeEvents, std::vector<int>{300});
    EXPECT_EQ(OnDisk().Load<int>(HintManager::HintCountSaveKey, -1), 5);
    EXPECT_EQ(OnDisk().Load<engine::DateTime>(HintManager::LastGiveHintTimeSaveKey, {}), kNow + seconds(7));
    EXPECT_TRUE(hints->IsCounting());
    Seconds(1);
    EXPECT_EQ(timeEvents.back(), 299);

    // A relaunch two minutes (of wall clock) after the claim shows three minutes left.
    hints.reset();
    Relaunch();
    // The claim was saved at kNow + 7 s and the clock now stands at kNow + 127 s, so 300 - 120 =
    // 180 s are left. The game second stepped in between does not count, since it did not move the
    // wall clock.
    engine::Clock::Advance(seconds(120));
    hints = Launch();
    EXPECT_EQ(hints->TimeToFree(), 180);
    EXPECT_EQ(hints->HintCount(), 5);
}

TEST_F(HintManagerTest, AClaimDuringTheCountRunsOneTimerOnly) {
    auto hints = Launch();
    Seconds(3);
    // The claim comes with 297 s left and restarts the count at 300. A timer left over from before
    // would add events of its own to the two expected below.
    hints->OnGetFreeHint();
    timeEvents.clear();
    Seconds(2);
    EXPECT_EQ(timeEvents, (std::vector<int>{299, 298}));
}

TEST_F(HintManagerTest, EveryWriteOfTheStockSavesAndAnnouncesItEvenUnchanged) {
    auto hints = Launch();
    // The second 4 equals the stored value; it must still be written and announced, so the setter
    // cannot return early on an equal value.
    for (int value : {4, 4, 0}) {
        hints->SetHintCount(value);
        EXPECT_EQ(OnDisk().Load<int>(HintManager::HintCountSaveKey, -1), value);
    }
    EXPECT_EQ(countEvents, (std::vector<int>{4, 4, 0}));
    // Nothing else writes the claim time.
    EXPECT_FALSE(OnDisk().HasKey(HintManager::LastGiveHintTimeSaveKey));
}

TEST_F(HintManagerTest, TimeSettersClampTheTimeLeft) {
    auto hints = Launch();
    struct Row {
        // The time left is 300 minus the time passed, held between 0 and 300: 120 gives 180, 1000
        // gives 0, and -50 would give 350 and is held at 300. For INT_MIN the difference does not
        // fit in an int, so the value has to be clamped or widened before the subtraction.
        int timePass, timeToFree;
    } rows[] = {{0, 300}, {120, 180}, {300, 0}, {1000, 0}, {-50, 300}, {INT_MIN, 300}, {INT_MAX, 0}};
    for (const Row& row : rows) {
        hints->SetTimePass(row.timePass);
        EXPECT_EQ(hints->TimeToFree(), row.timeToFree) << row.timePass;
        EXPECT_EQ(timeEvents.back(), row.timeToFree);
    }
    hints->SetTimeToFree(-1);
    EXPECT_EQ(hints->TimeToFree(), 0);
    hints->SetTimeToFree(301);
    EXPECT_EQ(hints->TimeToFree(), 300);
    EXPECT_EQ(hints->GetHintPerOnce(), 2);
    EXPECT_EQ(hints->WaitFreeHintDuration(), 5);
}

TEST(HintManagerSeconds, WholeSecondsAreTruncatedTowardZero) {
    using std::chrono::milliseconds;
    struct Row {
        // The difference is cut, not the two times: 200 ms to 1100 ms is 900 ms and gives 0,
        // although a second boundary lies between them. 2500 ms back to 0 is -2.5 s and gives -2,
        // where rounding down would give -3.
        milliseconds from, to;
        int64_t whole;
    } rows[] = {{milliseconds(0), milliseconds(1999), 1},   {milliseconds(200), milliseconds(1100), 0},
                {milliseconds(1100), milliseconds(200), 0}, {milliseconds(2500), milliseconds(0), -2},
                {milliseconds(-700), milliseconds(300), 1}, {milliseconds(0), milliseconds(-1000), -1}};
    for (const Row& row : rows)
        EXPECT_EQ(HintManager::WholeSecondsBetween(kNow + row.from, kNow + row.to), row.whole)
            << row.from.count() << " -> " << row.to.count();
}

}  // namespace
