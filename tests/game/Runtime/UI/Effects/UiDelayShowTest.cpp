/*
 * Follows the scale of a UiDelayShow after its object is enabled: zero through the delay, then an
 * eased rise to 1, all of it restarting with the next enable. DelayWorld adds the component to an
 * inactive object, so the test's SetActive(true) starts the timing.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/ui/UiTestScene.h"
#include "game/Scripts/Runtime/UI/Effects/UiDelayShow.h"

using namespace engine;

namespace {

struct DelayWorld {
    DelayWorld() {
        auto* rt = RectTransform::Create("Badge", scene.canvasRect);
        rt->sceneObject()->SetActive(false);
        show = rt->sceneObject()->AddComponent<UiDelayShow>();
    }
    float Scale() const { return show->transform()->localScale().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }
    uitest::UiTestScene scene;
    UiDelayShow* show;
};

TEST(UiDelayShow, StaysInvisibleForTheDelayThenPopsIn) {
    DelayWorld w;
    w.show->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(w.Scale(), 0);
    w.Frames(59);
    EXPECT_FLOAT_EQ(w.Scale(), 0);
    // 75 frames so far: 60 of delay and 15 of a 30-frame pop, hence the ease at 0.5.
    w.Frames(16);
    EXPECT_NEAR(w.Scale(), EaseValue(Ease::OutBack, 0.5f), 1e-4f);
    w.Frames(15);
    EXPECT_FLOAT_EQ(w.Scale(), 1);
}

TEST(UiDelayShow, DisabledDuringItsDelayItStartsFromNothingAgain) {
    DelayWorld w;
    w.show->delayDuration = 0.25f;
    w.show->ease = Ease::Linear;
    w.show->sceneObject()->SetActive(true);
    // 0.25 s is 15 frames, so the other 15 bring the linear pop to about 0.5.
    w.Frames(30);
    ASSERT_GT(w.Scale(), 0.4f);
    w.show->sceneObject()->SetActive(false);
    w.Frames(60);
    EXPECT_LT(w.Scale(), 1) << "the pop stopped where it was";
    w.show->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(w.Scale(), 0);
    w.Frames(14);
    EXPECT_FLOAT_EQ(w.Scale(), 0) << "the delay counts again";
    w.Frames(1);
    w.Frames(30);
    EXPECT_FLOAT_EQ(w.Scale(), 1);
}

}  // namespace
