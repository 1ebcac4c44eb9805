/*
 * Lets MonkeyDriver play seeded random gestures on a DrivenScene and checks its outcome, its
 * summary and how it stops. PlayMonkey makes a new scene for each run, hands it to a callback that
 * may add listeners or hooks, then runs the driver through the scene's host. What the tests need
 * is returned as a MonkeyRun. The fixture's LogCapture is in place before any scene exists.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "DrivenScene.h"
#include "engine/core/Log.h"
#include "engine/play/MonkeyDriver.h"
#include "engine/play/PlayHooks.h"

using namespace engine;
using testing_support::DrivenScene;

namespace {

// Holds copies, because the scene and the driver are gone by the time PlayMonkey returns.
struct MonkeyRun {
    PlayOutcome outcome;
    std::string summary;
    int64_t frames;
    int clicks;
};

// A fresh scene and a monkey of `actions` gestures; `prepare` may add to the scene first.
template <typename Prepare>
MonkeyRun PlayMonkey(int64_t actions, uint64_t seed, Prepare prepare) {
    DrivenScene scene;
    // The driver is made before the scene is prepared, so an error logged by the preparation
    // already falls within its watch.
    MonkeyDriver monkey(scene.world, MonkeyDef{.actions = actions, .seed = seed});
    prepare(scene);
    PlayOutcome outcome = monkey.Run(scene.host);
    return {outcome, monkey.Summary(), scene.backend.frames(), scene.clicks};
}
MonkeyRun PlayMonkey(int64_t actions, uint64_t seed) {
    return PlayMonkey(actions, seed, [](DrivenScene&) {});
}

class MonkeyDriverTest : public ::testing::Test {
  protected:
    LogCapture log;
};

TEST_F(MonkeyDriverTest, PlaysItsActionsAndSumsThemUp) {
    MonkeyRun run = PlayMonkey(300, 7);
    EXPECT_TRUE(run.outcome.ok()) << run.outcome.message;
    EXPECT_GT(run.clicks, 0);  // the gestures land on the scene
    // A few frames an action.
    EXPECT_GT(run.frames, 300 * 2);
    EXPECT_LT(run.frames, 300 * 20);
    EXPECT_EQ(run.summary, "monkey: seed 7, 300 actions, " + std::to_string(run.frames) +
                               " frames, scenes seen: Level, open popups: 0");
}

TEST_F(MonkeyDriverTest, TheSameSeedPlaysTheSameSession) {
    MonkeyRun a = PlayMonkey(200, 42), b = PlayMonkey(200, 42), c = PlayMonkey(200, 43);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.clicks, b.clicks);
    // Another seed could match by chance in either number alone, so the pair is compared.
    EXPECT_NE(std::make_pair(a.frames, a.clicks), std::make_pair(c.frames, c.clicks));
}

TEST_F(MonkeyDriverTest, AnErrorLineStopsTheRunNamingTheAction) {
    // Lives outside the callback, which returns before the run starts; a subscription local to it
    // would end too early.
    ScopedSubscription sub;
    MonkeyRun run = PlayMonkey(500, 3, [&](DrivenScene& scene) {
        sub = scene.button->onClick.Subscribe([] { Log::Error("button broke"); });
    });
    EXPECT_EQ(run.outcome.exitCode, 1);
    // A pattern is used because the number and description of the failing action depend on the
    // seed.
    EXPECT_TRUE(std::regex_match(
        run.outcome.message,
        std::regex(R"(monkey: action \d+ of 500 \(.+\): an error was logged: button broke)")))
        << run.outcome.message;
    // The run stops at the action whose click logged the error, so no second click is made.
    EXPECT_EQ(run.clicks, 1);
}

TEST_F(MonkeyDriverTest, AnErrorBeforeTheFirstActionCountsToo) {
    MonkeyRun run = PlayMonkey(5, 3, [](DrivenScene&) { Log::Error("start-up failed"); });
    EXPECT_EQ(run.outcome.message,
              "monkey: action 1 of 5 (before the first action): an error was logged: start-up failed");
    // The error is found before any gesture is played: it is reported against action 1, and no
    // frame is stepped.
    EXPECT_EQ(run.frames, 0);
}

TEST_F(MonkeyDriverTest, TheApplicationQuittingStopsTheRun) {
    ScopedSubscription sub;
    MonkeyRun run = PlayMonkey(500, 5, [&](DrivenScene& scene) {
        sub = scene.button->onClick.Subscribe([] { Engine::Current().RequestQuit(); });
    });
    EXPECT_EQ(run.outcome.exitCode, 1);
    EXPECT_NE(run.outcome.message.find("the application quit"), std::string::npos) << run.outcome.message;
}

TEST_F(MonkeyDriverTest, TheSummaryNamesEverySceneSeenAndThePopupsTheGameCounts) {
    ScopedSubscription sub;
    MonkeyRun run = PlayMonkey(200, 9, [&](DrivenScene& scene) {
        // The second scene is empty, so after the first click the remaining gestures hit nothing.
        // The run must still finish normally.
        scene.world.RegisterScene("Other", [] {});
        sub = scene.button->onClick.Subscribe([] { Engine::Current().LoadScene("Other"); });
        // Stands in for a game's own popup count; without a counter the summary reports 0.
        PlayHooks::Get().SetOpenPopupCounter([] { return 2; });
    });
    EXPECT_TRUE(run.outcome.ok()) << run.outcome.message;
    EXPECT_NE(run.summary.find("scenes seen: Level, Other, open popups: 2"), std::string::npos)
        << run.summary;
}

}  // namespace
