// The immediate-mode debug overlay: asked to draw only while shown, its boxes and labels painted over
// the canvases at their pixel rectangles in a headless screenshot, and its state per engine world.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"

using namespace engine;

namespace {

// Compares red, green and blue and ignores alpha. A difference of 0.03 is between 7 and 8 steps of
// an 8-bit channel, enough to absorb rounding through the PNG.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

TEST(DebugOverlayTest, ListenersDrawOnlyWhileShownAndTheCommandsComeInOrder) {
    Engine world;
    int asked = 0;
    // The lambda counts its calls in a local by reference. The subscription is declared after that
    // local, so it ends first.
    ScopedSubscription drawing = DebugOverlay::onGUI().Subscribe([&] {
        ++asked;
        DebugOverlay::Box({5, 5, 200, 50}, Color::White());
        DebugOverlay::Label({5, 5, 200, 50}, "FPS: 60", Color::Black());
        DebugOverlay::Label({5, 5, 200, 50}, "", Color::Black());  // nothing to draw
    });
    EXPECT_TRUE(DebugOverlay::Collect().empty()) << "hidden by default";
    EXPECT_EQ(asked, 0);
    DebugOverlay::Toggle();
    auto commands = DebugOverlay::Collect();
    // Three calls are made but two commands come back: the label with the empty string is dropped.
    // The box comes first and is recognised by its empty text.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(commands[0].text.empty());
    EXPECT_EQ(commands[1].text, "FPS: 60");
    EXPECT_EQ(DebugOverlay::Collect().size(), 2u) << "each frame draws afresh";
    DebugOverlay::SetShown(false);
    EXPECT_TRUE(DebugOverlay::Collect().empty());
    // Collect ran four times, but the listener was asked in just the two calls made while the
    // overlay was shown.
    EXPECT_EQ(asked, 2);
}

TEST(DebugOverlayTest, BoxesAndLabelsArePaintedOverTheCanvasInAHeadlessScreenshot) {
    Engine world;
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's picture.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("overlay-" + std::to_string(::getpid()) + ".png"))
            .string();
    HeadlessBackend backend(world,
                            HeadlessDef{.maxFrames = 3, .width = 540, .height = 960, .screenshotPath = path});
    SceneObject::Create("Camera")->AddComponent<Camera>(
        CameraDef{.orthographicSize = 4, .backgroundColor = Color::Hex(0x000040)});
    auto* canvas = RectTransform::Create("Canvas", nullptr);
    canvas->sceneObject()->AddComponent<Canvas>();
    // A red image over the whole screen: the overlay must still show above it.
    RectTransform::Create("Red", canvas, RectDef::Stretch())
        ->sceneObject()
        ->AddComponent<Image>(ImageDef{.color = Color::Hex(0xff0000)});
    DebugOverlay::SetShown(true);
    ScopedSubscription drawing = DebugOverlay::onGUI().Subscribe([] {
        DebugOverlay::Box({5, 5, 200, 50}, Color::Hex(0x00ff00));
        DebugOverlay::Label({5, 5, 200, 50}, "FPS: 60", Color::Black(), 28);
    });
    backend.Run();
    ASSERT_TRUE(backend.screenshotWritten());
    auto shot = Texture::LoadFile(path);
    ASSERT_TRUE(shot);
    // The box covers x from 5 to 205 and y from 5 to 55, counted from the top left. So (200, 8) is
    // inside it, (210, 30) is 5 pixels past its right edge and (100, 70) is 15 below its bottom
    // edge, where the red image shows again.
    EXPECT_TRUE(Near(shot->GetPixel(200, 8), Color::Hex(0x00ff00))) << "the box, right of the text";
    EXPECT_TRUE(Near(shot->GetPixel(210, 30), Color::Hex(0xff0000))) << "just past the box";
    EXPECT_TRUE(Near(shot->GetPixel(100, 70), Color::Hex(0xff0000)));
    // Counts dark glyph pixels by their low green: the box has green 1 and black text has 0. The
    // loops must stay exactly within the box, because the red image around it also has green 0 and
    // would be counted as ink. The limit of 100 is one percent of the 200 by 50 area.
    int ink = 0;
    for (int y = 5; y < 55; ++y)
        for (int x = 5; x < 205; ++x) ink += shot->GetPixel(x, y).g < 0.5f;
    EXPECT_GT(ink, 100) << "the label's dark glyphs over the box";
    std::filesystem::remove(path);
}

TEST(DebugOverlayTest, EachEngineStartsHidden) {
    {
        // The inner block destroys the first engine while the overlay is still shown. The second
        // engine must not inherit that, so the flag cannot live in a plain global that outlasts
        // the world.
        Engine first;
        DebugOverlay::SetShown(true);
    }
    Engine second;
    EXPECT_FALSE(DebugOverlay::shown());
}

}  // namespace
