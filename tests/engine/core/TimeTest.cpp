/*
 * Feeds hand-picked deltas to Engine::Step and compares the game clocks, which skip paused time
 * and cut hitches, with the host clock, which adds up every non-negative delta.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

TEST(TimeTest, PausedFramesPassNoTimeAndTheFirstFrameAfterResumeHasNoDelta) {
    Engine engine;
    engine.Step(0.2f);
    engine.SetPaused(true);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    engine.SetPaused(false);
    engine.Step(0.3f);  // would carry the background time
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.3f);
    // The paused step counts as a frame too, although just 0.2 + 0.1 s of game time passed.
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST(TimeTest, HostTimeSumsTheBackendsDeltasAsGivenPausedOrNot) {
    Engine engine;
    engine.Step(0.2f);
    engine.SetPaused(true);
    engine.Step(0.25f);
    engine.SetPaused(false);
    engine.Step(0.3f);
    engine.Step(2.0f);  // a hitch is cut for the game clocks, not for host time
    // A negative delta adds nothing: the expected sum stays at 2.75.
    engine.Step(-1.0f);
    EXPECT_NEAR(Time::hostTimeAsDouble(), 0.2 + 0.25 + 0.3 + 2.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f + Time::kMaximumDeltaTime);
}

}  // namespace
