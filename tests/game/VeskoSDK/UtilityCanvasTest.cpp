// The advert overlay: the loading veil and the floating notice, on a stepped clock.

#include <gtest/gtest.h>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"

namespace {

class UtilityCanvasTest : public AdvertLayerTest {};

TEST_F(UtilityCanvasTest, NoticesFloatAndFadeForOneSecondEach) {
    MakeAdvertLayer();
    canvas->NotifyAdNotReady();
    // The newest notice is taken to be the canvas's last child, so it must be fetched before the
    // second call adds another. The label check is an ASSERT because the lines below dereference
    // it.
    auto* first = canvas->transform()->GetChild(canvas->transform()->childCount() - 1);
    auto* label = first->sceneObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "No Ads Available!");
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    Frames(30);
    canvas->NotifyAdNotReady();
    EXPECT_EQ(NoticeCount(), 2u) << "two notices 0.5 s apart float together";
    auto* rect = static_cast<engine::RectTransform*>(first);
    EXPECT_GT(rect->anchoredPosition().y, -300 + 100) << "more than half way up after half a second";
    // Half way through the second the quartic fade has taken 0.5^4 = 0.0625 off the alpha, leaving
    // 0.9375; a linear fade would already be at 0.5.
    EXPECT_NEAR(label->color().a, 1 - 0.0625f, 0.02f) << "the fade starts slowly (quartic)";
    // The first notice is now 62 frames old, about 1.03 s, while the second is 32 frames old,
    // about 0.53 s.
    Frames(32);
    EXPECT_EQ(NoticeCount(), 1u) << "the first is gone after 1 s";
    Frames(30);
    EXPECT_EQ(NoticeCount(), 0u);
}

TEST_F(UtilityCanvasTest, TheVeilFollowsItsSwitch) {
    MakeAdvertLayer();
    EXPECT_FALSE(canvas->IsAdLoadingPopupShowing());
    canvas->DisplayAdLoadingPopup(true);
    EXPECT_TRUE(canvas->IsAdLoadingPopupShowing());
    canvas->DisplayAdLoadingPopup(false);
    EXPECT_FALSE(canvas->IsAdLoadingPopupShowing());
}

}  // namespace
