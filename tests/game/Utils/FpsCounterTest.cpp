/*
 * Steps an engine by hand with frames of known length and checks the rate that FpsCounter
 * measures, then presses F3 and compares the draw commands the overlay collects while it is shown.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/DebugOverlay.h"
#include "game/Scripts/Utils/FpsCounter.h"

using namespace engine;

namespace {

TEST(FpsCounterTest, CountsEveryTenthOfASecondSkipsAFrameOfNoTimeAndDrawsWhileShown) {
    Engine world;
    auto* fps = SceneObject::Create("FpsCounter")->AddComponent<FpsCounter>();
    world.Step(0);  // the first count meets a frame of no time: no division by zero
    EXPECT_EQ(fps->count, 0);
    // Six frames of 0.02 s make 0.12 s, enough to pass the tenth of a second at which a count
    // falls due, and 1 / 0.02 gives 50.
    for (int i = 0; i < 6; ++i) world.Step(1.0f / 50);
    EXPECT_FLOAT_EQ(fps->count, 50);
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 25);
    EXPECT_FLOAT_EQ(fps->count, 25);

    EXPECT_TRUE(DebugOverlay::Collect().empty());
    Input::InjectKey(KeyCode::F3, true);
    world.Step(1.0f / 25);
    Input::InjectKey(KeyCode::F3, false);
    world.Step(1.0f / 25);
    EXPECT_TRUE(DebugOverlay::shown()) << "F3 shows the overlay";
    auto commands = DebugOverlay::Collect();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].pixels.x, 5);
    EXPECT_EQ(commands[0].pixels.y, 5);
    EXPECT_EQ(commands[0].pixels.width, 200);
    EXPECT_EQ(commands[0].pixels.height, 50);
    EXPECT_EQ(commands[1].text, "FPS: 25");
    EXPECT_EQ(FpsCounter::Text(59.5f), "FPS: 60");

    // The overlay is still switched on here, so the empty list comes from the disabled object and
    // not from F3.
    fps->sceneObject()->SetActive(false);
    EXPECT_TRUE(DebugOverlay::Collect().empty()) << "a disabled counter draws nothing";
}

}  // namespace
