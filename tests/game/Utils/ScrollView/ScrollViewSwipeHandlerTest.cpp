// The snapping swipe handler: the item nearest to the reference point, and a drag's end sliding the
// content so that it sits on the point, through the real pointer.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Utils/ScrollView/ScrollViewSwipeHandler.h"

using namespace engine;

namespace {

// A 600-wide view over five 300-wide items side by side; the reference point at the view's centre.
class SwipeTest : public ::testing::Test {
  protected:
    SwipeTest() {
        view = scene.AddImage("View", RectDef{.sizeDelta = {600, 300}})->rectTransform();
        content = RectTransform::Create("Content", view,
                                        RectDef{.anchorMin = {0, 0.5f},
                                                .anchorMax = {0, 0.5f},
                                                .pivot = {0, 0.5f},
                                                .sizeDelta = {1500, 300}});
        for (int i = 0; i < 5; ++i)
            items.push_back(
                RectTransform::Create("Item", content, RectDef::At({0, 0.5f}, {300, 300}, {300.0f * i, 0})));
        auto* point = RectTransform::Create("Target", view, RectDef{.sizeDelta = {10, 10}});
        scroll = view->sceneObject()->AddComponent<ScrollView>(
            ScrollViewDef{.content = content,
                          .vertical = false,
                          .movementType = ScrollMovement::Unrestricted,
                          .inertia = false});
        swipe = view->sceneObject()->AddComponent<ScrollViewSwipeHandler>();
        swipe->contentRect = content;
        swipe->target = point;
        target = point;
        scene.Frame();
    }
    uitest::UiTestScene scene;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    RectTransform* target = nullptr;
    std::vector<RectTransform*> items;
    ScrollView* scroll = nullptr;
    ScrollViewSwipeHandler* swipe = nullptr;
};

TEST_F(SwipeTest, TheNearestItemWinsAndATieGoesToTheEarlierChild) {
    struct Case {
        const char* what;
        float shift;  // of the content, in world units of the canvas
        int nearest;
    };
    // Item i's pivot (its left edge) sits at 300 i from the content's left; the view's centre is 300
    // from it, so with no shift item 1's pivot is on the point.
    const Case cases[] = {
        {"item 1 on the point", 0, 1},
        {"a third of the way to item 2", -100, 1},
        {"just past halfway", -151, 2},
        {"exactly halfway", -150, 1},
    };
    const Vec3 start = content->position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content->SetPosition(start + Vec3{c.shift * content->lossyScale().x, 0, 0});
        EXPECT_EQ(swipe->GetNearestElement(), items[c.nearest]);
    }
}

TEST_F(SwipeTest, ADragEndingNearerTheNextItemSlidesItOntoThePoint) {
    std::vector<Transform*> focused;
    ScopedSubscription heard = swipe->OnFocus.Subscribe([&](Transform* t) { focused.push_back(t); });
    const Vec2 from = RectTransformUtility::ScreenCenter(view, scene.camera);
    // A drag to the left by 60 % of an item, in screen pixels.
    const float pixelsPerItem = RectTransformUtility::ScreenCenter(items[2], scene.camera).x -
                                RectTransformUtility::ScreenCenter(items[1], scene.camera).x;
    const Vec2 to = from - Vec2{pixelsPerItem * 0.6f, 0};
    scene.PointerFrame(from, true);
    for (int i = 1; i <= 6; ++i) scene.PointerFrame(from + (to - from) * (i / 6.0f), true);
    scene.PointerFrame(to, false);
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0], items[2]);
    for (int i = 0; i < 24; ++i) scene.Frame();
    EXPECT_NEAR(items[2]->position().x, target->position().x, 1e-3f) << "slid onto the point over 0.3 s";
}

TEST_F(SwipeTest, WithNoItemsTheEndOfADragDoesNothing) {
    for (RectTransform* item : items) SceneObject::DestroyImmediate(item->sceneObject());
    int heard = 0;
    ScopedSubscription listening = swipe->OnFocus.Subscribe([&](Transform*) { ++heard; });
    PointerEventData data;
    swipe->OnEndDrag(data);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(swipe->GetNearestElement(), nullptr);
}

}  // namespace
