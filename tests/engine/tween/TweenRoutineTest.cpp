// Routines that co_await a tween or a sequence.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::TweenTest;

namespace {

// Adds nothing to Component; it is there to have something to start routines on.
class Host : public Component {};

// The frame number goes out through a reference that the coroutine keeps while suspended, so the
// variable must outlive the routine.
Routine AwaitTween(Tween tween, int64_t& resumedAt) {
    co_await tween;
    resumedAt = Time::frameCount();
}

Routine AwaitSequence(Sequence sequence, int64_t& resumedAt) {
    co_await sequence;
    resumedAt = Time::frameCount();
}

class TweenRoutineTest : public TweenTest {
  protected:
    // The engine is a member of the base class and so already exists when this initializer creates
    // the object.
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    int64_t resumedAt = -1;
};

TEST_F(TweenRoutineTest, RoutineResumesInTheRoutineStepAfterTheTweenCompletes) {
    int64_t completedAt = -1;
    Tween t =
        Tweens::FromTo([](float) {}, 0.0f, 1.0f, 0.3f).OnComplete([&] { completedAt = Time::frameCount(); });
    host->StartRoutine(AwaitTween(t, resumedAt));
    Frames(5);
    EXPECT_EQ(completedAt, 3);
    EXPECT_EQ(resumedAt, 4);  // routines step before tweens in the frame
}

TEST_F(TweenRoutineTest, KillingTheTweenEndsTheWaitToo) {
    Tween t = Tweens::FromTo([](float) {}, 0.0f, 1.0f, 10);
    host->StartRoutine(AwaitTween(t, resumedAt));
    Frames(2);
    // Killed between frames 2 and 3, so the routine step of frame 3 is the first that can notice
    // it.
    t.Kill();
    Frames(1);
    EXPECT_EQ(resumedAt, 3);
}

TEST_F(TweenRoutineTest, AwaitingASequenceAndAFinishedTween) {
    // The interval and the tween add up to 0.4 s. The sequence ends in frame 4 and the routine
    // goes on in frame 5.
    Sequence s =
        Tweens::NewSequence().AppendInterval(0.2f).Append(Tweens::FromTo([](float) {}, 0.0f, 1.0f, 0.2f));
    host->StartRoutine(AwaitSequence(s, resumedAt));
    Frames(5);
    EXPECT_EQ(resumedAt, 5);

    Tween done = Tweens::FromTo([](float) {}, 0.0f, 1.0f, 0.1f);
    Frames(1);
    int64_t immediately = -1;
    host->StartRoutine(AwaitTween(done, immediately));
    // Still -1 if the routine had been suspended. The current frame number shows that it ran to
    // its end inside StartRoutine.
    EXPECT_EQ(immediately, Time::frameCount());  // no wait for a tween that is already over
}

}  // namespace
