/*
 * Clicks and pixel colours show which parts of a dimming overlay let the pointer and the picture
 * through. The fixture puts two equal white buttons under the overlay and fits the hole round the
 * first. The tests then move, shrink or hide the overlay and probe the buttons at their centres,
 * by pointer frames for clicks and by a drawn image for colour.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/effects/HoleOverlay.h"
#include "engine/ui/widgets/Button.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// Two buttons under a full-screen overlay whose hole frames only the first.
class HoleOverlayTest : public ::testing::Test {
  protected:
    HoleOverlayTest() {
        scene.camera->SetBackgroundColor(Color::Black());
        inHole = AddButton("HintButton", {-250, 0});
        covered = AddButton("OtherButton", {250, 0});
        auto* rt = RectTransform::Create("Overlay", scene.canvasRect, RectDef::Stretch());
        overlay = rt->sceneObject()->AddComponent<HoleOverlay>(
            HoleOverlayDef{.color = Color::Black().WithAlpha(0.5f)});
        // The hole is 240 units wide against the button's 200, so it clears the button by 20 on
        // each side.
        overlay->hole()->SetPosition(inHole->transform()->position());
        overlay->hole()->SetSizeDelta({240, 240});
    }
    Button* AddButton(const char* name, Vec2 at) {
        Image* img = scene.AddImage(name, RectDef{.anchoredPosition = at, .sizeDelta = {200, 200}}, nullptr,
                                    Color::White());
        auto* b =
            img->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
        return b;
    }
    // Counts only the clicks of this one press and release, since the subscription ends with the
    // call. It is declared after n, so it goes before the counter it refers to.
    int Clicks(Button* b) {
        int n = 0;
        ScopedSubscription sub = b->onClick.Subscribe([&] { ++n; });
        Vec2 p =
            RectTransformUtility::ScreenCenter(b->sceneObject()->transformAs<RectTransform>(), scene.camera);
        scene.PointerFrame(p, true);
        scene.PointerFrame(p, false);
        return n;
    }
    Color PixelAt(Button* b) {
        Vec2 p =
            RectTransformUtility::ScreenCenter(b->sceneObject()->transformAs<RectTransform>(), scene.camera);
        target.renderer().Draw();
        // Screen y runs upward but pixel rows count from the top, hence the flip.
        return target.ReadPixel(static_cast<int>(p.x), Screen::height() - static_cast<int>(p.y));
    }

    UiTestScene scene;
    OffscreenTarget target{540, 1170};
    Button* inHole = nullptr;
    Button* covered = nullptr;
    HoleOverlay* overlay = nullptr;
};

TEST_F(HoleOverlayTest, TheHolePassesClicksThroughAndTheDimmedPartBlocks) {
    EXPECT_EQ(Clicks(inHole), 1);
    EXPECT_EQ(Clicks(covered), 0);
    // A hole of no size blocks everything; moving it frames the other button.
    overlay->hole()->SetSizeDelta({0, 0});
    EXPECT_EQ(Clicks(inHole), 0);
    overlay->hole()->SetPosition(covered->transform()->position());
    overlay->hole()->SetSizeDelta({240, 240});
    EXPECT_EQ(Clicks(covered), 1);
    EXPECT_EQ(Clicks(inHole), 0);
}

TEST_F(HoleOverlayTest, DimsEverythingButTheHole) {
    scene.Frame();
    EXPECT_NEAR(PixelAt(inHole).r, 1, 0.02f);
    // White under black at alpha 0.5 gives 1 * (1 - 0.5) = 0.5.
    EXPECT_NEAR(PixelAt(covered).r, 0.5f, 0.02f);
    overlay->sceneObject()->SetActive(false);
    EXPECT_NEAR(PixelAt(covered).r, 1, 0.02f);
}

}  // namespace
