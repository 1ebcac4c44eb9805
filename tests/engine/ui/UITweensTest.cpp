/*
 * Checks that the UI tween shortcuts drive the right property of an image, its rectangle or its
 * fade group, and that their tweens end when killed or when the object is destroyed. The fixture
 * holds one image, and Half advances the engine by 30 frames so values can be read midway and
 * after the end.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/effects/UITweens.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

class UITweensTest : public ::testing::Test {
  protected:
    // Half a second of frames.
    void Half() {
        for (int i = 0; i < 30; ++i) scene.Frame();
    }
    UiTestScene scene;
    // Built through `scene`, so it must stay declared after it.
    Image* image = scene.AddImage("Image", RectDef{.sizeDelta = {100, 100}});
};

TEST_F(UITweensTest, EachShortcutDrivesItsProperty) {
    auto* group = image->sceneObject()->AddComponent<FadeGroup>();
    auto* rt = image->rectTransform();
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0);
    // Linear easing makes the value at half time the plain midpoint: the width goes from 100 to
    // 300 and so reads 200, and x goes from 0 to 200 and reads 100.
    Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1, 1).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color::Black(), 1).SetEase(Ease::Linear);
    Tweens::AnchorPos(rt, {200, -100}, 1).SetEase(Ease::Linear);
    Tweens::SizeDelta(rt, {300, 300}, 1).SetEase(Ease::Linear);
    Half();
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(image->color().r, 0.5f, 0.02f);
    EXPECT_NEAR(rt->anchoredPosition().x, 100, 2);
    EXPECT_NEAR(rt->rect().width, 200, 4);
    // Goes to 1.5 seconds, well past the end, so the final values can be compared exactly without
    // concern for frame rounding.
    Half();
    Half();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_EQ(image->color(), Color::Black());
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{200, -100}));
}

TEST_F(UITweensTest, GraphicFadeKeepsTheColourAndAxisMovesKeepTheOtherAxis) {
    image->SetColor(Color::Hex(0x336699));
    auto* rt = image->rectTransform();
    rt->SetAnchoredPosition({10, 20});
    Tweens::Fade(image, 0.25f, 0.5f);
    Tweens::AnchorPosX(rt, 50, 0.5f);
    Half();
    Half();
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    // The alpha has been faded to 0.25, so it is set back to 1 to compare the other channels
    // alone.
    EXPECT_EQ(image->color().WithAlpha(1), Color::Hex(0x336699));
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{50, 20}));
    Tweens::AnchorPosY(rt, -5, 0.5f);
    Half();
    Half();
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{50, -5}));
}

TEST_F(UITweensTest, TargetsAreTheComponentsAndDestroyedObjectsEndTheirTweens) {
    Tween t = Tweens::Fade(image, 0, 1);
    // The count of 1 shows that the tween is registered under the image component itself, not its
    // scene object.
    EXPECT_EQ(Tweens::KillAll(image), 1);
    EXPECT_FALSE(t.IsActive());
    Tween u = Tweens::FillAmount(image, 0.5f, 1);
    SceneObject::Destroy(image->sceneObject());
    // Two frames give the destruction and the tween update time to take effect before the handle
    // is checked.
    scene.Frame();
    scene.Frame();
    EXPECT_FALSE(u.IsActive());
}

}  // namespace
