/*
 * Runs worlds through HeadlessBackend without a window and checks its frame counts, pictures,
 * pointer input and screen metrics. RedImageScene supplies the content and turns points of its
 * image into picture pixels, so the expected places follow from the layout instead of being
 * written out for each size. The tests that use a scene create the backend before it, and the
 * backend's constructor already sets the Screen size. Pictures go to the temp directory, are
 * checked there and then removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/widgets/Button.h"

using namespace engine;

namespace {

// Gives names such as headless-red-1234.png, where the number is the process id, so parallel runs
// do not share a file.
std::string TempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".png"))
        .string();
}

// Alpha is ignored. The 0.02 allowed per channel is about 5 steps of 255, which covers 8-bit
// rounding but still tells the red image from the dark blue background.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

// A camera, a canvas and one red image anchored at 30 % across and 80 % up the screen.
struct RedImageScene {
    // Needs a live Engine, because the objects are created in the current world.
    RedImageScene() {
        auto* cam = SceneObject::Create("Camera");
        camera = cam->AddComponent<Camera>(
            CameraDef{.orthographicSize = 4, .backgroundColor = Color::Hex(0x000040)});
        auto* canvas = RectTransform::Create("Canvas", nullptr);
        canvas->sceneObject()->AddComponent<Canvas>();
        red = RectTransform::Create("Red", canvas, RectDef::At({0.3f, 0.8f}, {240, 120}));
        red->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0xff0000)});
    }
    // The output pixel (row 0 at the top) of a local point of the red image.
    Vec2 Pixel(Vec2 local) const {
        // Goes from local to world to screen space, then flips y, because screen y grows upwards
        // and picture rows grow downwards. With a height of 1170, a screen y of 936 becomes row
        // 234.
        Vec2 s = RectTransformUtility::WorldToScreenPoint(camera, red->TransformPoint(Vec3(local)));
        return {s.x, static_cast<float>(Screen::height()) - s.y};
    }
    // Both pointers refer to objects that belong to the world, so this struct must not be used
    // after the engine is gone.
    Camera* camera;
    RectTransform* red;
};

struct SizeCase {
    int width, height;
};

class HeadlessScreenshot : public ::testing::TestWithParam<SizeCase> {};

TEST_P(HeadlessScreenshot, RedImageIsWhereTheLayoutPutsIt) {
    const SizeCase c = GetParam();
    Engine world;
    std::string path = TempPng("headless-red");
    HeadlessBackend backend(
        world, HeadlessDef{.maxFrames = 5, .width = c.width, .height = c.height, .screenshotPath = path});
    RedImageScene scene;
    EXPECT_EQ(backend.Run(), 5);
    ASSERT_TRUE(backend.screenshotWritten());
    auto shot = Texture::LoadFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), c.width);
    EXPECT_EQ(shot->height(), c.height);
    Rect r = scene.red->rect();
    // The sample points are given as fractions of the rectangle: four near the corners and one in
    // the middle. Staying 10 % inside the edges avoids blended border pixels.
    for (Vec2 f :
         {Vec2{0.1f, 0.1f}, Vec2{0.9f, 0.1f}, Vec2{0.5f, 0.5f}, Vec2{0.1f, 0.9f}, Vec2{0.9f, 0.9f}}) {
        Vec2 p = scene.Pixel({r.xMin() + r.width * f.x, r.yMin() + r.height * f.y});
        EXPECT_TRUE(Near(shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), Color::Hex(0xff0000)))
            << "at " << p.x << "," << p.y;
    }
    Vec2 outside = scene.Pixel({r.xMax() + 20, r.center().y});
    EXPECT_TRUE(
        Near(shot->GetPixel(static_cast<int>(outside.x), static_cast<int>(outside.y)), Color::Hex(0x000040)));
    // The pivot sits on the anchor point, 30 % across and 20 % down the picture.
    Vec2 pivot = scene.Pixel({0, 0});
    // For the 540 by 1170 case this expects (162, 234). The anchor's 0.8 is measured from the
    // bottom, hence 0.2 of the height from the top.
    EXPECT_NEAR(pivot.x, 0.3f * c.width, 0.5f);
    EXPECT_NEAR(pivot.y, 0.2f * c.height, 0.5f);
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadlessScreenshot,
                         ::testing::Values(SizeCase{540, 1170}, SizeCase{300, 640}, SizeCase{720, 1280}));

TEST(HeadlessBackendTest, DrawsOnlyWhenAScreenshotIsAsked) {
    Engine world;
    HeadlessBackend backend(world, HeadlessDef{.maxFrames = -1});
    RedImageScene scene;
    for (int i = 0; i < 3; ++i) backend.StepFrame();
    // Frames are stepped without being rendered, which keeps long headless runs cheap.
    EXPECT_EQ(RenderSystem::Get().framesDrawn(), 0);
    std::string path = TempPng("headless-mid");
    // The request is served by the next StepFrame, which draws one frame and writes the file
    // before it returns.
    ScreenCapture::CaptureScreenshot(path);
    backend.StepFrame();
    EXPECT_EQ(RenderSystem::Get().framesDrawn(), 1);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

TEST(HeadlessBackendTest, ScriptedTapsReachAButton) {
    Engine world;
    HeadlessBackend backend(world, HeadlessDef{.maxFrames = -1});
    RedImageScene scene;
    auto* button = scene.red->sceneObject()->AddComponent<Button>();
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });
    Vec2 centre = RectTransformUtility::ScreenCenter(scene.red, scene.camera);
    // Press and release each get a frame of their own, since a press and release injected before
    // the same step could not be told apart. Two taps take four frames.
    for (int i = 0; i < 2; ++i) {
        Input::InjectPointer(centre, true);
        backend.StepFrame();
        Input::InjectPointer(centre, false);
        backend.StepFrame();
    }
    EXPECT_EQ(clicks, 2);
}

TEST(HeadlessBackendTest, RunEndingByQuitStillWritesTheScreenshot) {
    Engine world;
    std::string path = TempPng("headless-quit");
    // With maxFrames at -1 the frame limit does not end the run; the quit request does.
    HeadlessBackend backend(world, HeadlessDef{.maxFrames = -1, .screenshotPath = path});
    RedImageScene scene;
    world.RequestQuit();
    // The quit was requested before Run, so no frame is played, yet the picture is still written.
    EXPECT_EQ(backend.Run(), 0);
    EXPECT_TRUE(backend.screenshotWritten());
    std::filesystem::remove(path);
}

TEST(HeadlessBackendTest, ScreenSizeAndDensityComeFromTheDefinition) {
    Engine world;
    HeadlessBackend backend(world, HeadlessDef{.width = 320, .height = 700, .dpi = 0});
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 700);
    // A density of 0 in the definition counts as not given and falls back to 160.
    EXPECT_EQ(Screen::dpi(), 160);
}

}  // namespace
