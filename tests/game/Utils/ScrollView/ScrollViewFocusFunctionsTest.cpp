#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Utils/ScrollView/ScrollViewFocusFunctions.h"

using namespace engine;

namespace {

class Owner : public Component {};

// A 1000 x 500 view over a 3000 x 500 content (pivot at its lower-left corner).
class FocusTest : public ::testing::Test {
  protected:
    FocusTest() {
        view = scene.AddImage("View", RectDef{.sizeDelta = {1000, 500}})->rectTransform();
        content = RectTransform::Create(
            "Content", view,
            RectDef{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = {3000, 500}});
        item = RectTransform::Create("Item", content, RectDef::At({0, 0}, {200, 200}, {2400, 100}));
        scroll = view->sceneObject()->AddComponent<ScrollView>(
            ScrollViewDef{.content = content, .vertical = false});
        scene.Frame();
    }
    uitest::UiTestScene scene;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    RectTransform* item = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(FocusTest, ThePositionThatCentresAPointIsClampedToTheContentsEnds) {
    struct Case {
        float x;
        float normalized;
    };
    // 2000 of the content's width is hidden; a point is centred when 500 of the view lie before it.
    const Case cases[] = {{1500, 0.5f}, {500, 0}, {100, 0}, {2500, 1}, {2900, 1}, {1000, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll, Vec2{c.x, 250}).x,
                    c.normalized, 1e-5f);
    }
    EXPECT_FLOAT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll, Vec2{1500, 0}).y,
                    scroll->normalizedPosition().y)
        << "nothing hidden vertically: unchanged";
}

TEST_F(FocusTest, AnItemIsCentredAtOnceOrOverOneOverSpeedSeconds) {
    // The item's centre is 2500 from the content's left: the far end.
    EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll, *item).x, 1, 1e-5f);
    ScrollViewFocusFunctions::FocusAtPoint(*scroll, {1500, 250});
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4f);

    // Half a second at speed 2, on unscaled time; the time scale does not slow it.
    Time::SetTimeScale(0);
    auto* owner = SceneObject::Create("Owner")->AddComponent<Owner>();
    owner->StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(*scroll, *item, 2));
    for (int i = 0; i < 15; ++i) scene.Frame();
    const float halfway = scroll->normalizedPosition().x;
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 0.9f);
    for (int i = 0; i < 16; ++i) scene.Frame();
    EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-4f);
}

}  // namespace
