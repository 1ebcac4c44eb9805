// Sequences: placement, the timeline of values and callbacks, loops, nesting and control.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::TweenTest;

namespace {

// The fields start at -1, a value no tween here writes, so -1 in an expectation means the tween
// has not touched its target yet.
class SequenceTest : public TweenTest {
  protected:
    float x = -1, y = -1, z = -1;

    // The setter keeps a reference to the target, which must therefore outlive the tween. The name
    // prefixes the recorded start and completion, making the order of calls readable in the
    // expectations.
    Tween Linear(float& target, float end, float duration, const std::string& name) {
        return Tweens::FromTo([&target](float v) { target = v; }, 0.0f, end, duration)
            .SetEase(Ease::Linear)
            .OnStart(Record(name + " start"))
            .OnComplete(Record(name + " done"));
    }

    // A [0.5, 1.5] x 0→10; c0 at 0.75; c1 at 1.5; B [1.5, 2.5] y 0→4; C [1.5, 2] z 0→2; c2 at 3.
    Sequence Timeline() {
        // PrependInterval comes last and shifts all that was placed before it: c0 moves from 0.25
        // to 0.75 and the end from 2.5 to 3. Join starts C together with B, the tween appended
        // last, and since C is shorter it does not move the end.
        return Tweens::NewSequence()
            .Append(Linear(x, 10, 1, "A"))
            .AppendCallback(Record("c1"))
            .Append(Linear(y, 4, 1, "B"))
            .Join(Linear(z, 2, 0.5f, "C"))
            .AppendInterval(0.5f)
            .AppendCallback(Record("c2"))
            .InsertCallback(0.25f, Record("c0"))
            .PrependInterval(0.5f)
            .OnStart(Record("seq start"))
            .OnComplete(Record("seq done"));
    }
};

// State expected after advancing to a time. The time itself only labels failures; the frames run
// by the loop decide where the sequence stands. newCalls lists just the calls made since the
// previous sample.
struct Sample {
    float time;
    float x, y, z;
    std::vector<std::string> newCalls;
};

TEST_F(SequenceTest, TimelineValuesAndCallbackOrderAtChosenTimes) {
    Sequence s = Timeline();
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    // Steps of 0.25 are exact in binary, so samples fall right on the boundaries. At 1.5 four
    // things coincide: A ends before c1 runs, and only then do B and C start, in the order they
    // were added.
    const Sample samples[] = {
        {0.25f, -1, -1, -1, {"seq start"}},
        {0.5f, 0, -1, -1, {"A start"}},
        {0.75f, 2.5f, -1, -1, {"c0"}},
        {1.0f, 5, -1, -1, {}},
        {1.25f, 7.5f, -1, -1, {}},
        {1.5f, 10, 0, 0, {"A done", "c1", "B start", "C start"}},
        {1.75f, 10, 1, 1, {}},
        {2.0f, 10, 2, 2, {"C done"}},
        {2.25f, 10, 3, 2, {}},
        {2.5f, 10, 4, 2, {"B done"}},
        {2.75f, 10, 4, 2, {}},
        {3.0f, 10, 4, 2, {"c2", "seq done"}},
    };
    for (const Sample& at : samples) {
        calls.clear();
        Frames(1, 0.25f);
        EXPECT_NEAR(x, at.x, 1e-5f) << "at " << at.time;
        EXPECT_NEAR(y, at.y, 1e-5f) << "at " << at.time;
        EXPECT_NEAR(z, at.z, 1e-5f) << "at " << at.time;
        EXPECT_EQ(calls, at.newCalls) << "at " << at.time;
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompletingAtOnceRunsEveryCallbackInTimeOrder) {
    Timeline().Complete();
    // C is done before B although it was added later, because it ends at 2 and B at 2.5.
    EXPECT_EQ(calls, (std::vector<std::string>{"seq start", "A start", "c0", "A done", "c1", "B start",
                                               "C start", "C done", "B done", "c2", "seq done"}));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 2);
}

TEST_F(SequenceTest, CompletingWithoutCallbacksOnlySetsTheEndValues) {
    Timeline().Complete(false);
    // Start callbacks are suppressed as well, not just the completion ones.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 2);
}

TEST_F(SequenceTest, PlacementOfAppendInsertJoinAndDelays) {
    float d = 0;
    // All these tweens write the same variable, which is harmless as no frame is run: only their
    // lengths matter.
    auto tween = [&](float duration) {
        return Tweens::FromTo([&d](float v) { d = v; }, 0.0f, 1.0f, duration);
    };
    Sequence s = Tweens::NewSequence().Append(tween(1));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    s.Insert(2, tween(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // From 2 to 3, longer than the tween it joins, so the end moves from 2.5 to 3.
    s.Join(tween(1));  // joins the insert at 2
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    // Starts at 3 + 0.5 and plays 1 s twice: 3.5 + 2 = 5.5.
    s.Append(tween(1).SetDelay(0.5f).SetLoops(2));  // its delay shifts it, its loops stay
    EXPECT_FLOAT_EQ(s.Duration(), 5.5f);
    // A callback beyond the last tween stretches the sequence up to its own time.
    s.InsertCallback(7, [] {});
    EXPECT_FLOAT_EQ(s.Duration(), 7);
    s.SetLoops(2);
    EXPECT_FLOAT_EQ(s.Duration(), 14);
    // Passing false leaves the loops out and gives the length of a single pass.
    EXPECT_FLOAT_EQ(s.Duration(false), 7);
}

TEST_F(SequenceTest, YoyoPlaysBackwardsAndRunsCallbacksOnTheWayBack) {
    Tweens::NewSequence()
        .Append(Tweens::FromTo([this](float v) { x = v; }, 0.0f, 10.0f, 1).SetEase(Ease::Linear))
        .InsertCallback(0.25f, Record("quarter"))
        .AppendCallback(Record("end"))
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete(Record("step"))
        .OnComplete(Record("done"));
    // Backwards, the callback at 0.25 is passed at 2 - 0.25 = 1.75. The one at the end sits on the
    // turning point and runs once, not again as the way back begins. The y and z columns are not
    // compared here.
    const Sample samples[] = {
        {0.5f, 5, 0, 0, {"quarter"}},
        {1.0f, 10, 0, 0, {"end", "step"}},
        {1.5f, 5, 0, 0, {}},
        {2.0f, 0, 0, 0, {"quarter", "step", "done"}},
    };
    for (const Sample& at : samples) {
        calls.clear();
        Frames(5);
        EXPECT_NEAR(x, at.x, 1e-4f) << "at " << at.time;
        EXPECT_EQ(calls, at.newCalls) << "at " << at.time;
    }
}

TEST_F(SequenceTest, RestartLoopRewindsTweensNotYetReachedInTheNewLoop) {
    Tweens::NewSequence()
        .Append(Tweens::FromTo([this](float v) { x = v; }, 0.0f, 10.0f, 1).SetEase(Ease::Linear))
        .Append(Tweens::FromTo([this](float v) { y = v; }, 0.0f, 10.0f, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    Frames(20);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    // Half a second into the second loop, y has its turn only at 1 s but must already be back at
    // 0; without the rewind it would still show the 10 of the first loop.
    Frames(5);
    EXPECT_NEAR(x, 5, 1e-4f);
    EXPECT_EQ(y, 0);
    Frames(15);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParentsTimeline) {
    Sequence inner =
        Tweens::NewSequence()
            .Append(Tweens::FromTo([this](float v) { x = v; }, 0.0f, 1.0f, 0.5f).SetEase(Ease::Linear))
            .AppendCallback(Record("inner"))
            .SetLoops(2);
    Sequence outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).AppendCallback(Record("outer"));
    // The nested sequence counts with its loops: 0.5 + 2 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Frames(7);
    EXPECT_NEAR(x, 0.4f, 1e-4f);  // 0.2 s into the inner's first loop
    EXPECT_TRUE(calls.empty());
    Frames(5);
    EXPECT_NEAR(x, 0.4f, 1e-4f);  // 0.2 s into its second loop
    EXPECT_EQ(calls, (std::vector<std::string>{"inner"}));
    Frames(3);
    // The second inner callback and the outer one fall on the same time, 1.5, and the nested one
    // goes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner", "inner", "outer"}));
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RestartingSequenceInsideAYoyoPlaysBackAcrossItsLoops) {
    Sequence inner =
        Tweens::NewSequence()
            .Append(Tweens::FromTo([this](float v) { x = v; }, 0.0f, 10.0f, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2);
    Tweens::NewSequence().Append(inner).SetLoops(2, LoopType::Yoyo);
    // On the way back the outer time is mirrored: 1.2 s reads as 0.8, which is 0.3 s into the
    // inner's second loop, so x = 6. At 1.6 s it reads as 0.4, inside the first loop, so x = 8.
    const std::pair<int, float> samples[] = {{2, 4}, {5, 4}, {5, 6}, {4, 8}, {4, 0}};  // frames, then x
    float time = 0;
    for (auto [frames, expected] : samples) {
        Frames(frames);
        time += frames * kDt;
        EXPECT_NEAR(x, expected, 1e-3f) << "at " << time;
    }
}

TEST_F(SequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    // Only the sequence is set to unscaled; the interval and the tween inside follow its clock,
    // 0.5 + 0.5 s in ten frames.
    Tweens::NewSequence()
        .AppendInterval(0.5f)
        .Append(Tweens::FromTo([this](float v) { x = v; }, 0.0f, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetUnscaled();
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(x, 1);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensAndACallbackMayKillItsOwnSequence) {
    Tween child = Linear(x, 1, 1, "A");
    Sequence s;
    // The callback holds a reference to s and reads it only when it runs, by which time this
    // assignment has filled it in.
    s = Tweens::NewSequence()
            .Append(child)
            .AppendCallback([&] {
                calls.push_back("kill it");
                s.Kill();
            })
            .AppendCallback(Record("after"))
            .OnKill(Record("seq killed"));
    Frames(10);
    // "after" is placed at the same time as the killing callback, yet must not run: the kill takes
    // effect in the middle of the step.
    EXPECT_EQ(calls, (std::vector<std::string>{"A start", "A done", "kill it", "seq killed"}));
    EXPECT_FALSE(child.IsActive());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensAreControlledThroughTheirSequence) {
    LogCapture log;
    Tween child = Linear(x, 1, 1, "A");
    Sequence s = Tweens::NewSequence().Append(child);
    // Neither call may reach a tween owned by a sequence. Both leave it active and waiting, and
    // the log says why.
    child.Kill();
    child.Complete();
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.KeepWaiting());
    EXPECT_TRUE(log.Contains("inside a sequence"));
    s.Pause();
    // The child reports the state of its sequence, though it was never paused itself.
    EXPECT_FALSE(child.IsPlaying());
    s.Play();
    Frames(10);
    EXPECT_FALSE(child.KeepWaiting());
}

TEST_F(SequenceTest, ASequenceIsLockedOnceStartedAndTakesOnlyFreshTweens) {
    LogCapture log;
    Tween started = Linear(x, 1, 1, "A");
    Sequence s = Tweens::NewSequence().AppendInterval(1);
    // One frame is enough to start both the loose tween and the sequence, which is what makes the
    // two appends below fail.
    Frames(1);
    s.Append(Linear(y, 1, 1, "B"));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Sequence other = Tweens::NewSequence().Append(started);
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    // One error for the append to a started sequence, one for adopting a running tween. Neither
    // duration changed.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
    EXPECT_TRUE(started.IsActive());  // still running on its own
}

}  // namespace
