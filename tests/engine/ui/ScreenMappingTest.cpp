/*
 * Checks how screen pixels, world units and canvas units convert into each other for several
 * window sizes, with and without a camera. Each case builds a scene, lets the canvas work out its
 * scale, and compares corners or sends points there and back. A change of resolution or camera
 * position is followed by a frame before anything is measured. The last test covers the screen's
 * default size and density.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/canvas/RectTransformUtility.h"

using namespace engine;
using uitest::SceneDef;
using uitest::UiTestScene;

namespace {

struct WindowCase {
    int width, height;
    // 0 scales by width alone, 1 by height alone, and values between blend the two.
    float match;
    float scaleFactor;  // expected
};

class ScreenMapping : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScreenMapping, CanvasFillsTheCameraViewAtTheMatchedScale) {
    const WindowCase& c = GetParam();
    UiTestScene scene(
        SceneDef{.width = c.width, .height = c.height, .canvas = {.matchWidthOrHeight = c.match}});
    EXPECT_NEAR(scene.canvas->scaleFactor(), c.scaleFactor, 1e-4f);
    EXPECT_NEAR(scene.canvasRect->rect().width, c.width / c.scaleFactor, 1e-2f);
    // The canvas corners are the screen corners; its world height is the camera's view height.
    auto corners = scene.canvasRect->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    Vec2 bl = RectTransformUtility::WorldToScreenPoint(scene.camera, corners[0]);
    Vec2 tr = RectTransformUtility::WorldToScreenPoint(scene.camera, corners[2]);
    EXPECT_NEAR(bl.x, 0, 1e-2f);
    EXPECT_NEAR(bl.y, 0, 1e-2f);
    EXPECT_NEAR(tr.x, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(tr.y, static_cast<float>(c.height), 1e-2f);
    EXPECT_NEAR(corners[2].y - corners[0].y, 10.0f, 1e-4f);
}

TEST_P(ScreenMapping, ScreenToWorldToLocalRoundTrips) {
    const WindowCase& c = GetParam();
    UiTestScene scene(
        SceneDef{.width = c.width, .height = c.height, .canvas = {.matchWidthOrHeight = c.match}});
    // Away from the origin, an offset forgotten in one of the conversions would show up.
    scene.camera->transform()->SetPosition({3, -2, -10});
    scene.Frame();
    auto* panel =
        RectTransform::Create("Panel", scene.canvasRect, RectDef::At({0.2f, 0.7f}, {300, 200}, {40, -30}));
    // The turn makes the local conversion undo a rotation as well as an offset and a scale.
    panel->SetLocalRotation(20);
    for (Vec2 screen :
         {Vec2{0, 0}, Vec2{c.width * 0.5f, c.height * 0.5f}, Vec2{c.width * 0.9f, c.height * 0.15f},
          Vec2{static_cast<float>(c.width), static_cast<float>(c.height)}}) {
        Vec3 world = scene.camera->ScreenToWorldPoint(Vec3(screen));
        EXPECT_EQ(world.z, 0);
        Vec2 back = scene.camera->WorldToScreenPoint(world).xy();
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        Vec2 local;
        // Succeeds even for points outside the panel, such as the screen's corners. It must stop
        // the test on failure, as the local point would mean nothing.
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, screen, scene.camera, local));
        Vec3 again = panel->TransformPoint(Vec3(local));
        EXPECT_NEAR(again.x, world.x, 1e-4f);
        EXPECT_NEAR(again.y, world.y, 1e-4f);
    }
    // The camera's centre is the middle of the screen.
    Vec3 centre = scene.camera->ScreenToWorldPoint({c.width / 2.0f, c.height / 2.0f, 0});
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    EXPECT_NEAR(centre.y, -2, 1e-4f);
}

// The reference size is 1080 by 1920. A 540 by 1170 window gives 540 / 1080 = 0.5 by width and
// 1170 / 1920, about 0.61, by height. A match of 0.5 takes the geometric mean: for 1536 by 2048
// that is the root of 1.422 x 1.067, about 1.23.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenMapping,
    ::testing::Values(WindowCase{540, 1170, 0, 0.5f}, WindowCase{540, 1170, 1, 1170.0f / 1920},
                      WindowCase{1080, 1920, 0.5f, 1}, WindowCase{450, 975, 0, 450.0f / 1080},
                      WindowCase{1536, 2048, 1, 2048.0f / 1920},
                      WindowCase{1536, 2048, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
                      WindowCase{1200, 800, 0, 1200.0f / 1080}));

TEST(ScreenMappingTest, CanvasFollowsAResizedScreenAtTheNextFrame) {
    UiTestScene scene;
    // Anchored to the canvas's top-right corner with no offset, its own corner must land on the
    // screen's, at the old size and the new.
    auto* corner = RectTransform::Create("Corner", scene.canvasRect, RectDef::At({1, 1}, {100, 100}));
    Screen::SetResolution(900, 1950);
    scene.Frame();
    Vec2 tr = RectTransformUtility::WorldToScreenPoint(scene.camera, corner->GetWorldCorners()[2]);
    EXPECT_NEAR(tr.x, 900, 1e-2f);
    EXPECT_NEAR(tr.y, 1950, 1e-2f);
}

TEST(ScreenMappingTest, WithoutACameraWorldUnitsAreScreenPixels) {
    UiTestScene scene(SceneDef{.width = 540, .height = 1170, .withCamera = false});
    auto* box = RectTransform::Create("Box", scene.canvasRect, RectDef::At({0, 0}, {100, 100}));
    auto corners = box->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 50, 1e-3f);  // 100 canvas units at scale 0.5
    EXPECT_NEAR(corners[2].y, 50, 1e-3f);
    // A null camera goes with a scene that has none. The box covers 0 to 50 pixels, so x = 25 is
    // in and x = 75 is out.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {25, 25}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {75, 25}, nullptr));
}

TEST(ScreenMappingTest, ScreenDefaultsAndUnknownDensity) {
    Engine world;
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    // A density of 0 stands for unknown and reads back as 160; a real value such as 420 is kept.
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::dpi(), 160);
    Screen::SetDpi(420);
    EXPECT_EQ(Screen::dpi(), 420);
}

}  // namespace
