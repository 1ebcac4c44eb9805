// Kill, complete, pause and kill-by-target, also from inside callbacks; stale handles.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::TweenTest;

namespace {

using TweenControlTest = TweenTest;

// KillAndComplete stands for Kill(true) and CompleteSilently for Complete(false); the switch in
// the test maps them.
enum class Action { Kill, KillAndComplete, Complete, CompleteSilently };

struct ControlCase {
    const char* name;
    float delay;
    Action action;
    // -1 is the starting value of the test's variable, so it means that the setter has not run at
    // all.
    float value;  // after the action; the tween goes 0→10 over 1 s, linear, acted on at 0.3 s
    // Holds only the callbacks the action itself sets off, in order, because the list is emptied
    // just before it.
    std::vector<std::string> calls;
};

class ControlTest : public TweenTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    const ControlCase& c = GetParam();
    // Lies outside the tween's range of 0 to 10, so a tween still in its delay can be told from
    // one that has written its start value.
    float x = -1;
    Tween t = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 10.0f, 1)
                  .SetEase(Ease::Linear)
                  .SetDelay(c.delay)
                  .OnStart(Record("start"))
                  .OnStepComplete(Record("step"))
                  .OnComplete(Record("complete"))
                  .OnKill(Record("kill"));
    // Three frames of 0.1 s bring the undelayed tween to 3, while one with a delay of 1 s has not
    // started.
    Frames(3);
    // Drops the "start" an undelayed tween has already recorded. In the delayed cases it has not
    // run yet, which is why CompleteInDelay expects it and the undelayed Complete does not.
    calls.clear();
    switch (c.action) {
        case Action::Kill:
            t.Kill();
            break;
        case Action::KillAndComplete:
            t.Kill(true);
            break;
        case Action::Complete:
            t.Complete();
            break;
        case Action::CompleteSilently:
            t.Complete(false);
            break;
    }
    EXPECT_NEAR(x, c.value, 1e-5f);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(t.IsActive());
    // A routine that waits on the tween must be let go after every one of these actions, the
    // silent ones included.
    EXPECT_FALSE(t.KeepWaiting());
    Frames(3);
    EXPECT_NEAR(x, c.value, 1e-5f);  // nothing moves it afterwards
}

// The silent cases expect an empty list: Complete(false) leaves out the kill callback as well as
// step and complete. A kill during the delay runs only the kill callback and writes no value,
// whereas completing there still runs the start callback first.
INSTANTIATE_TEST_SUITE_P(
    Tweens, ControlTest,
    ::testing::Values(
        ControlCase{"Kill", 0, Action::Kill, 3, {"kill"}},
        ControlCase{"KillAndComplete", 0, Action::KillAndComplete, 10, {"step", "complete", "kill"}},
        ControlCase{"Complete", 0, Action::Complete, 10, {"step", "complete", "kill"}},
        ControlCase{"CompleteWithoutCallbacks", 0, Action::CompleteSilently, 10, {}},
        ControlCase{"KillInDelay", 1, Action::Kill, -1, {"kill"}},
        ControlCase{"CompleteInDelay", 1, Action::Complete, 10, {"start", "step", "complete", "kill"}},
        ControlCase{"CompleteInDelayWithoutCallbacks", 1, Action::CompleteSilently, 10, {}}),
    engine::testing::CaseName<ControlCase>);

TEST_F(TweenControlTest, StaleHandleIsHarmlessAndNeverReachesTheSlotsNextTween) {
    float a = 0, b = 0;
    Tween old = Tweens::FromTo([&](float v) { a = v; }, 0.0f, 1.0f, 1);
    old.Kill();
    Tween fresh = Tweens::FromTo([&](float v) { b = v; }, 0.0f, 1.0f, 1).SetEase(Ease::Linear);
    // Without this match the rest would prove little, since calls through the old handle could not
    // land on the new tween anyway.
    EXPECT_EQ(fresh.index(), old.index());  // the slot is reused
    old.Kill();
    old.Complete();
    old.Pause();
    // The new tween has not started, so it would still accept these settings. If they reached it,
    // the 5 s delay would keep b at 0 through the ten frames below.
    old.SetDelay(5).SetLoops(3).OnComplete(Record("old"));
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Frames(10);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenControlTest, PauseHoldsTheTweenAndPlayResumesIt) {
    float x = 0;
    Tween t = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 1).SetEase(Ease::Linear);
    Frames(3);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Paused is not over: whoever waits on the tween keeps waiting.
    EXPECT_TRUE(t.KeepWaiting());
    // These 0.5 s must not count. The tween has run 0.3 s before them and runs 0.2 s after Play,
    // which gives 0.5 and not 1.
    Frames(5);
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    t.Play();
    Frames(2);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
}

TEST_F(TweenControlTest, KillByTargetFromInsideAnotherTweensCallback) {
    int ownerA = 0, ownerB = 0;
    float a = 0, b = 0, other = 0;
    Tweens::FromTo([&](float v) { a = v; }, 0.0f, 1.0f, 1).SetTarget(&ownerA).OnKill(Record("a killed"));
    Tweens::FromTo([&](float v) { b = v; }, 0.0f, 1.0f, 1).SetTarget(&ownerB);
    // Ends in the third frame. It is created between the two tweens of ownerA, so its callback has
    // to kill one created before it and one created after it while the manager is in the middle of
    // its update.
    Tweens::FromTo([&](float v) { other = v; }, 0.0f, 1.0f, 0.3f).OnComplete([&] {
        calls.push_back("killing");
        EXPECT_EQ(Tweens::KillAll(&ownerA), 2);
    });
    Tweens::FromTo([](float) {}, 0.0f, 1.0f, 1).SetTarget(&ownerA).OnKill(Record("a2 killed"));
    Frames(3);
    float aAtKill = a;
    Frames(5);
    // Both kill callbacks come after "killing" and in the order in which the tweens were created.
    EXPECT_EQ(calls, (std::vector<std::string>{"killing", "a killed", "a2 killed"}));
    EXPECT_EQ(a, aAtKill);
    // With the default OutQuad, b reaches 1 - 0.2² = 0.96 after eight frames, while a can have got
    // no further than 1 - 0.7² = 0.51 by the third.
    EXPECT_GT(b, aAtKill);
    EXPECT_EQ(Tweens::KillAll(&ownerA), 0);
}

TEST_F(TweenControlTest, KillByTargetThatIncludesTheCallingTweenStopsItsCallbacksAtOnce) {
    int owner = 0;
    // Lasts a single frame, so the update that calls KillAll is also the one that would complete
    // it. The kill has to win: "kill" is recorded and "complete" is not.
    Tweens::FromTo([](float) {}, 0.0f, 1.0f, 0.1f)
        .SetTarget(&owner)
        .OnUpdate([&] {
            calls.push_back("update");
            Tweens::KillAll(&owner);
        })
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "kill"}));
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenControlTest, CompleteAllWithoutCallbacksSetsEveryEndValueSilently) {
    int owner = 0;
    float a = 0, b = 0, c = 0;
    Tweens::FromTo([&](float v) { a = v; }, 0.0f, 1.0f, 1).SetTarget(&owner).OnComplete(Record("a"));
    // An endless tween has no last loop, so completing it takes the end of the loop it is in, here
    // 2.
    Tweens::FromTo([&](float v) { b = v; }, 0.0f, 2.0f, 1).SetTarget(&owner).SetLoops(-1).OnKill(Record("b"));
    Tweens::FromTo([&](float v) { c = v; }, 0.0f, 3.0f, 1);
    Frames(2);
    EXPECT_EQ(Tweens::CompleteAll(&owner, false), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_LT(c, 3);
    EXPECT_TRUE(calls.empty());
    // Only c is left, as it has no target and CompleteAll passes it by.
    EXPECT_EQ(manager().ActiveCount(), 1u);
}

TEST_F(TweenControlTest, CompletingAnEndlessYoyoEndsWithItsCurrentLoop) {
    float x = 0;
    // At 1.5 s the second loop is running from 1 back to 0, so its end value is 0. Jumping to the
    // tween's end value of 1 would be wrong here.
    Tween t = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 1).SetLoops(-1, LoopType::Yoyo);
    t.OnComplete(Record("complete"));
    Frames(15);  // half way back
    t.Complete();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

struct SelfCase {
    const char* name;
    std::function<void(Tween)> inUpdate;  // what the tween does to itself in its first OnUpdate
    // The first update comes at 0.1 s, where the linear tween from 0 to 10 stands at 1; a plain
    // kill leaves it there.
    float value;
    std::vector<std::string> calls;
};

class SelfControlTest : public TweenTest, public ::testing::WithParamInterface<SelfCase> {};

TEST_P(SelfControlTest, ATweenMayKillOrCompleteItselfFromItsOwnCallback) {
    const SelfCase& c = GetParam();
    float x = 0;
    // Declared ahead of the tween so that the callback can capture it by reference. The callback
    // first runs in Frames, when the handle has been assigned.
    Tween self;
    bool first = true;
    self = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 10.0f, 1)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   calls.push_back("update");
                   // Completing with callbacks runs OnUpdate once more for the jump to the end,
                   // hence the two "update" entries in the table. The flag is cleared before the
                   // call, so that nested update does not act on the tween again.
                   if (std::exchange(first, false)) c.inUpdate(self);
               })
               .OnComplete(Record("complete"))
               .OnKill(Record("kill"));
    Frames(3);
    EXPECT_NEAR(x, c.value, 1e-5f);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(self.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, SelfControlTest,
    ::testing::Values(
        SelfCase{"Kill", [](Tween self) { self.Kill(); }, 1, {"update", "kill"}},
        SelfCase{"KillAndComplete",
                 [](Tween self) { self.Kill(true); },
                 10,
                 {"update", "update", "complete", "kill"}},
        SelfCase{
            "Complete", [](Tween self) { self.Complete(); }, 10, {"update", "update", "complete", "kill"}},
        SelfCase{"CompleteWithoutCallbacks", [](Tween self) { self.Complete(false); }, 10, {"update"}}),
    engine::testing::CaseName<SelfCase>);

TEST_F(TweenControlTest, CallbacksMayCreateAndKillTweensFreely) {
    std::vector<Tween> made;
    Tween spawner = Tweens::FromTo([](float) {}, 0.0f, 1.0f, 1).SetLoops(-1).OnUpdate([&] {
        // Each kill callback makes and kills one more tween, so creation also happens in the
        // middle of a kill.
        for (int i = 0; i < 300; ++i)  // enough to grow the pool while this tween's callback runs
            made.push_back(Tweens::FromTo([](float) {}, 0.0f, 1.0f, 0.05f).OnKill([&] {
                Tweens::FromTo([](float) {}, 0.0f, 1.0f, 0.05f).Kill();
            }));
        // The vector keeps the handles of earlier frames, so from the second frame on this also
        // kills tweens that are long over. The kill callback does not touch the vector, which
        // therefore cannot reallocate during the loop.
        for (size_t i = 0; i + 1 < made.size(); i += 2) made[i].Kill();
    });
    Frames(4);
    spawner.Kill();
    // The spawner loops endlessly and had to be killed by hand. The tweens it left behind last
    // 0.05 s, less than one frame, so two frames are enough to finish them.
    Frames(2);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenControlTest, AThrowingCallbackIsLoggedAndEndsItsTween) {
    LogCapture log;
    // The exception is thrown inside the engine's step in the first frame. It must not get out of
    // Frames, or the test would end there with an error.
    Tween t = Tweens::FromTo([](float) {}, 0.0f, 1.0f, 1).OnStart([] { throw std::runtime_error("boom"); });
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(TweenControlTest, DelayAndLoopsAreFixedOnceTheTweenStarted) {
    LogCapture log;
    float x = 0;
    Tween t = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 1).SetEase(Ease::Linear);
    Frames(1);
    // After one frame the tween is running, so both settings must be refused. Duration stays at
    // one pass of 1 s, and the next frame brings x to 0.2 as if nothing had been called.
    t.SetDelay(5).SetLoops(4);
    EXPECT_EQ(t.Duration(), 1);
    EXPECT_TRUE(log.Contains("SetDelay ignored"));
    Frames(1);
    EXPECT_NEAR(x, 0.2f, 1e-5f);
}

}  // namespace
