/*
 * Checks how injected pointer, key and text input turns into the state that game code polls.
 * Injection only queues; Engine::Step makes it visible, so each test injects, steps a frame and
 * then asks. Down, up and typed text last for one frame, while a held button stays reported until
 * its release.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    void Frame() { world.Step(1.0f / 60); }
    Engine world;
};

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
    Input::InjectPointer({10, 20}, true);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // not before the next frame
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{10, 20, 0}));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointer({15, 20}, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Both edges must survive when they fall in the same frame, or a quick tap would be lost; the held
// state shows only the final position, released.
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesShowBoth) {
    Input::InjectPointer({1, 1}, true);
    Input::InjectPointer({1, 1}, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndTypedText) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectText("hé");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "hé");
    Input::InjectKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, OtherButtonsAreSeparateFromThePrimaryPointer) {
    Input::InjectButton(1, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A button that was never injected simply reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

}  // namespace
