#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollView.h"

using namespace engine;
using uitest::DragDef;
using uitest::UiTestScene;

namespace {

// A 400-unit square viewport (200 pixels) in the middle of the screen over content 400 wide and
// `contentHeight` tall, anchored at the top: scrolling down moves the content up (anchored y grows).
template <typename View = ScrollView>
struct ScrollScene {
    explicit ScrollScene(float contentHeight = 1200, ScrollViewDef def = {}) {
        Image* viewImage = scene.AddImage("View", RectDef{.sizeDelta = {400, 400}});
        viewImage->sceneObject()->AddComponent<RectMask>();
        content = RectTransform::Create("Content", viewImage->transform(),
                                        RectDef{.anchorMin = {0, 1},
                                                .anchorMax = {1, 1},
                                                .pivot = {0.5f, 1},
                                                .sizeDelta = {0, contentHeight}});
        item = scene.AddImage("Item", RectDef::Stretch(), content, Color::Hex(0x808080));
        def.content = content;
        view = viewImage->sceneObject()->template AddComponent<View>(def);
    }
    float y() const { return content->anchoredPosition().y; }

    UiTestScene scene;
    RectTransform* content;
    Image* item;
    View* view;
    const Vec2 centre{270, 585};
};

struct ClampCase {
    const char* name;
    ScrollMovement movement;
    float pixelsPerFrame;  // vertical pointer movement (up scrolls towards the end)
    bool overshootWhileDragging;
    float restingY;  // after release and a settling second
};

class ScrollClamping : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ScrollClamping, ContentStopsOrSpringsBackAtItsEdges) {
    const ClampCase& c = GetParam();
    ScrollScene<> s(1200, ScrollViewDef{.horizontal = false, .movementType = c.movement, .inertia = false});
    // 30 frames of the given step: 600 pixels, i.e. 1200 units either way, past either end.
    uitest::Drag(s.scene,
                 DragDef{.from = s.centre, .step = {0, c.pixelsPerFrame}, .frames = 30, .release = false});
    const float end = c.pixelsPerFrame > 0 ? 800.0f : 0.0f;
    if (c.overshootWhileDragging) {
        float past = std::fabs(s.y() - end);
        EXPECT_GT(past, 10);
        EXPECT_LT(past, 400);  // resisted: far less than the 1200 - 800 units the pointer went past
    } else {
        EXPECT_NEAR(s.y(),
                    c.movement == ScrollMovement::Unrestricted ? 1200 * (c.pixelsPerFrame > 0 ? 1 : -1) : end,
                    0.01f);
    }
    s.scene.PointerFrame(s.centre + Vec2{0, 30 * c.pixelsPerFrame}, false);
    uitest::Wait(s.scene, 1);
    EXPECT_NEAR(s.y(), c.restingY, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollClamping,
    ::testing::Values(ClampCase{"ClampedAtTheEnd", ScrollMovement::Clamped, 20, false, 800},
                      ClampCase{"ClampedAtTheStart", ScrollMovement::Clamped, -20, false, 0},
                      ClampCase{"ElasticSpringsBackToTheEnd", ScrollMovement::Elastic, 20, true, 800},
                      ClampCase{"ElasticSpringsBackToTheStart", ScrollMovement::Elastic, -20, true, 0},
                      ClampCase{"UnrestrictedStaysWhereLeft", ScrollMovement::Unrestricted, 20, false, 1200}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ScrollViewTest, InertiaCarriesOnAndSlowsByTheDecelerationRate) {
    ScrollScene<> s(100000, ScrollViewDef{.horizontal = false});
    // 10 pixels a frame = 20 units a frame = 1200 units per second.
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, 10}, .frames = 30});
    // The release frame already slowed it once: 1200 x 0.135^(1/60).
    float released = s.view->velocity().y;
    EXPECT_NEAR(released, 1160, 20);
    float y0 = s.y();
    uitest::Wait(s.scene, 1);
    EXPECT_GT(s.y(), y0 + 400);
    EXPECT_NEAR(s.view->velocity().y / released, 0.135f, 0.01f);
    uitest::Wait(s.scene, 5);
    EXPECT_EQ(s.view->velocity().y, 0);
    float rest = s.y();
    uitest::Wait(s.scene, 0.5f);
    EXPECT_EQ(s.y(), rest);
}

TEST(ScrollViewTest, AReleaseAfterHoldingStillCarriesNoInertia) {
    ScrollScene<> s(100000, ScrollViewDef{.horizontal = false});
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, 10}, .frames = 20, .holdFrames = 30});
    float y0 = s.y();
    uitest::Wait(s.scene, 1);
    EXPECT_NEAR(s.y(), y0, 3);  // the measured speed had all but died away
}

TEST(ScrollViewTest, RunsOnUnscaledTime) {
    ScrollScene<> s(100000, ScrollViewDef{.horizontal = false});
    Time::SetTimeScale(0);
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, 10}, .frames = 30});
    float y0 = s.y();
    uitest::Wait(s.scene, 0.5f);
    Time::SetTimeScale(1);
    EXPECT_GT(s.y(), y0 + 100);
}

TEST(ScrollViewTest, DragsOnAChildBubbleUpAndTheVerticalSwitchStopsThem) {
    ScrollScene<> s(1200, ScrollViewDef{.horizontal = false, .inertia = false});
    // The press lands on the item, which has no drag handler of its own.
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, 10}, .frames = 10});
    EXPECT_NEAR(s.y(), 200, 0.01f);
    s.view->SetVertical(false);
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, 10}, .frames = 10});
    EXPECT_NEAR(s.y(), 200, 0.01f);
    s.view->SetVertical(true);
    // The first 5 pixels stay under the drag threshold; the other 45 move the content 90 units.
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, -5}, .frames = 10});
    EXPECT_NEAR(s.y(), 110, 0.01f);
}

// Lets only sideways movement through, by editing the event before the base sees it.
class SidewaysOnly : public ScrollView {
  public:
    using ScrollView::ScrollView;
    void OnDrag(PointerEventData& eventData) override {
        eventData.delta.y = 0;
        ScrollView::OnDrag(eventData);
    }
};

TEST(ScrollViewTest, ASubclassCanReshapeTheDragThroughTheEventsDelta) {
    ScrollScene<SidewaysOnly> s(
        1200, ScrollViewDef{.movementType = ScrollMovement::Unrestricted, .inertia = false});
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {4, 10}, .frames = 10});
    EXPECT_NEAR(s.content->anchoredPosition().x, 80, 0.01f);
    EXPECT_NEAR(s.y(), 0, 0.01f);
}

TEST(ScrollViewTest, NormalizedPositionAndItsEvent) {
    ScrollScene<> s(1200, ScrollViewDef{.horizontal = false, .inertia = false});
    std::vector<float> seen;
    ScopedSubscription sub = s.view->onValueChanged.Subscribe([&](Vec2 v) { seen.push_back(v.y); });
    s.scene.Frame();
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1);  // the top shows
    EXPECT_TRUE(seen.empty());
    s.view->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(s.y(), 800, 0.01f);
    s.view->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(s.y(), 600, 0.01f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0, 1e-4f);
    EXPECT_NEAR(seen[1], 0.25f, 1e-4f);
    // Moved by someone else: reported at the next frame.
    s.content->SetAnchoredPosition({0, 400});
    s.scene.Frame();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[2], 0.5f, 1e-4f);
}

TEST(ScrollViewTest, ALockedViewRefusesDrags) {
    ScrollScene<> s(1200, ScrollViewDef{.horizontal = false, .inertia = false});
    s.view->SetDragLocked(true);
    uitest::Drag(s.scene, DragDef{.from = s.centre, .step = {0, 10}, .frames = 10});
    EXPECT_EQ(s.y(), 0);
}

}  // namespace
