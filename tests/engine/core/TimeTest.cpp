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
    EXPECT_EQ(Time::frameCount(), 4);
}

}  // namespace
