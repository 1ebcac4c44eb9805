#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/ContentRegistry.h"
#include "content/Demo/UIDemoController.h"
#include "content/Demo/UIDemoStyle.h"
#include "content/Support/SceneShot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"

using namespace engine;
namespace style = content::UIDemoStyle;

namespace {

// The UI demo, run headless for 30 frames with a screenshot of the last one.
class UIDemoSceneTest : public SceneShot {
  protected:
    UIDemoSceneTest() : SceneShot("UIDemo") {}
    Color At(RectTransform* rt, float fx, float fy) { return AtFraction(rt, fx, fy); }
    int Count(RectTransform* rt, Color c) { return SceneShot::Count(rt, c, 0.08f, 0.005f, 0.01f); }
};

TEST_F(UIDemoSceneTest, ScreenshotShowsTheImageLabelAndButtonWhereTheyAreLaidOut) {
    RunAndShoot(30);
    RectTransform* image = Rect("Column/Image");
    RectTransform* label = Rect("Column/LabelRow/Label");
    RectTransform* button = Rect("Column/Button");
    ASSERT_TRUE(image && label && button);

    // The image's middle shows the middle of its sprite.
    auto badge = Sprite::Load("Demo/Badge")->texture();
    EXPECT_TRUE(Near(At(image, 0.5f, 0.5f), badge->GetPixel(badge->width() / 2, badge->height() / 2)));
    // Its corners are outside the disc: background.
    EXPECT_TRUE(Near(At(image, 0.02f, 0.02f), style::kBackground));

    // The label shows its muted text and the highlighted word, and nothing past its line ends.
    EXPECT_GT(Count(label, style::kTextMuted), 100);
    EXPECT_GT(Count(label, style::kHighlight), 20);
    EXPECT_TRUE(Near(At(label, 0.01f, 0.5f), style::kBackground));

    // The button is the accent colour away from its caption, with light caption pixels inside.
    EXPECT_TRUE(Near(At(button, 0.08f, 0.5f), style::kAccent));
    EXPECT_TRUE(Near(At(button, 0.5f, 0.12f), style::kAccent));
    EXPECT_GT(Count(button, style::kTextLight), 100);
    EXPECT_TRUE(Near(At(button, 0.5f, 1.2f), style::kBackground));
}

TEST_F(UIDemoSceneTest, TappingTheButtonCountsAndTheToggleDimsTheCard) {
    HeadlessBackend backend(world, HeadlessDef{.maxFrames = -1});
    backend.StepFrame();
    auto tap = [&](RectTransform* rt) { Tap(backend, rt); };
    Text* caption = Rect("Column/Button/Label")->sceneObject()->GetComponent<Text>();
    EXPECT_EQ(caption->text(), content::UIDemoController::ClickText(0));
    tap(Rect("Column/Button"));
    tap(Rect("Column/Button"));
    EXPECT_EQ(caption->text(), content::UIDemoController::ClickText(2));
    EXPECT_EQ(caption->text(), "Clicked 2 times");

    auto* card = Rect("Column/Card")->sceneObject()->GetComponent<FadeGroup>();
    EXPECT_FLOAT_EQ(card->alpha(), 1);
    tap(Rect("Column/ToggleRow/Box"));
    EXPECT_FALSE(card->interactable());
    EXPECT_GT(card->alpha(), style::kDimmedAlpha);  // fading
    for (int i = 0; i < 30; ++i) backend.StepFrame();
    EXPECT_FLOAT_EQ(card->alpha(), style::kDimmedAlpha);
    tap(Rect("Column/ToggleRow/Box"));
    for (int i = 0; i < 30; ++i) backend.StepFrame();
    EXPECT_FLOAT_EQ(card->alpha(), 1);
}

}  // namespace
