// The canvas match and the camera size follow the screen's shape, when created and after the window
// changes shape.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"

using namespace engine;

namespace {

struct ShapeCase {
    const char* what;
    int width, height;
    float match;       // the canvas scaler's width-or-height match
    float cameraSize;  // for an authored size of 3
};

class ScreenShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShape, CanvasMatchAndCameraSizeFollowTheShape) {
    const ShapeCase& c = GetParam();
    uitest::UiTestScene scene(uitest::SceneDef{.width = 1080, .height = 1920, .orthographicSize = 3});
    Screen::SetResolution(c.width, c.height);
    scene.canvas->sceneObject()->AddComponent<ScaleScreenController>();
    auto* sizer = scene.camera->sceneObject()->AddComponent<FixCamSize>();
    EXPECT_FLOAT_EQ(sizer->defaultSize, 3) << "the authored size, read when created";
    EXPECT_FLOAT_EQ(scene.canvas->matchWidthOrHeight(), c.match) << c.what;
    EXPECT_NEAR(scene.camera->orthographicSize(), c.cameraSize, 1e-4f) << c.what;
    // The visible world width is that of a 16:9 landscape screen at the authored size.
    EXPECT_NEAR(2 * scene.camera->orthographicSize() * c.width / c.height, 2 * 3 * 16.0f / 9, 1e-3f);

    // A window that changes shape is followed in the next frame; the authored size stays.
    Screen::SetResolution(c.height, c.width);
    scene.Frame();
    EXPECT_FLOAT_EQ(
        scene.canvas->matchWidthOrHeight(),
        ScaleScreenController::MatchFor(static_cast<float>(c.width) / static_cast<float>(c.height)));
    EXPECT_NEAR(scene.camera->orthographicSize(),
                FixCamSize::SizeFor(3, static_cast<float>(c.width) / c.height), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenShape,
    ::testing::Values(
        ShapeCase{"a 1080 x 2400 phone matches the width", 1080, 2400, 0, 3 * 16.0f / 9 * 2400 / 1080},
        ShapeCase{"a 1536 x 2048 tablet matches the height", 1536, 2048, 1, 3 * 16.0f / 9 * 2048 / 1536},
        ShapeCase{"exactly 16:9 takes half of each", 1080, 1920, 0.5f, 3 * 16.0f / 9 * 1920 / 1080},
        ShapeCase{"landscape 16:9 keeps the authored size", 1920, 1080, 1, 3}),
    [](const auto& param) {
        std::string name = param.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
