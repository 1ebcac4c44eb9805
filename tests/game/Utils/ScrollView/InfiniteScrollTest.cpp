// The endless list: a content laid out by ScrollContent, and children that leave the view at the end
// the content moves towards coming back at the other end, whichever way the pointer drags.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Utils/ScrollView/InfiniteScroll.h"
#include "game/Scripts/Utils/ScrollView/ScrollContent.h"

using namespace engine;

namespace {

// A 600-wide view over six 200-wide items, 20 apart, 10 from the content's left edge.
class InfiniteScrollTest : public ::testing::Test {
  protected:
    InfiniteScrollTest() {
        view = scene.AddImage("View", RectDef{.sizeDelta = {600, 200}})->rectTransform();
        // Anchors and pivot sit at the left middle, so the content's left edge starts on the
        // view's left edge and child positions can be read from there. The width of 1330 is the
        // margin of 10 plus six pitches of 220.
        auto* contentRect = RectTransform::Create("Content", view,
                                                  RectDef{.anchorMin = {0, 0.5f},
                                                          .anchorMax = {0, 0.5f},
                                                          .pivot = {0, 0.5f},
                                                          .sizeDelta = {1330, 200}});
        for (int i = 0; i < 6; ++i)
            RectTransform::Create("Item" + std::to_string(i), contentRect, RectDef{.sizeDelta = {200, 200}});
        content = contentRect->sceneObject()->AddComponent<ScrollContent>();
        content->itemSpacing = 20;
        content->horizontalMargin = 10;
        scroll = view->sceneObject()->AddComponent<ScrollView>(
            ScrollViewDef{.content = contentRect,
                          .vertical = false,
                          .movementType = ScrollMovement::Unrestricted,
                          .inertia = false});
        // The references are assigned before the first frame is run, so the component is wired up
        // by the time the tests begin to drag.
        endless = view->sceneObject()->AddComponent<InfiniteScroll>();
        endless->scrollView = scroll;
        endless->scrollContent = content;
        scene.Frame();
    }
    // Reads sibling order, not positions: moving an item to the other end shows up here as a
    // change of child index.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < content->transform()->childCount(); ++i)
            names.push_back(content->transform()->GetChild(i)->sceneObject()->name());
        return names;
    }
    float X(int child) const {
        return dynamic_cast<RectTransform*>(content->transform()->GetChild(child))->anchoredPosition().x;
    }
    // A drag through the real pointer by `units` canvas units along x.
    void Drag(float units) {
        const Vec2 from = RectTransformUtility::ScreenCenter(view, scene.camera);
        // Measures how many screen pixels one canvas unit covers, by projecting a point 100 units
        // to the right of the view's centre and dividing the distance by 100. Drags can then be
        // given in canvas units whatever the camera's scale.
        const float perUnit = view->rect().width > 0
                                  ? (RectTransformUtility::WorldToScreenPoint(
                                         scene.camera, view->TransformPoint(Vec3{100, 0, 0}))
                                         .x -
                                     from.x) /
                                        100
                                  : 1;
        const Vec2 to = from + Vec2{units * perUnit, 0};
        scene.PointerFrame(from, true);
        // Ten moves split the drag, so even the 900 unit one advances 90 units a frame, less than
        // one pitch of 220. The pointer is pressed before the first move and released at the end
        // point.
        for (int i = 1; i <= 10; ++i) scene.PointerFrame(from + (to - from) * (i / 10.0f), true);
        scene.PointerFrame(to, false);
        scene.Frame();
    }

    uitest::UiTestScene scene;
    RectTransform* view = nullptr;
    ScrollContent* content = nullptr;
    ScrollView* scroll = nullptr;
    InfiniteScroll* endless = nullptr;
};

TEST_F(InfiniteScrollTest, TheContentLaysItsChildrenOutInARow) {
    EXPECT_FLOAT_EQ(content->childWidth(), 200);
    EXPECT_FLOAT_EQ(content->Pitch(), 220);
    // Margin, half an item, then one pitch for each item before it: Item0 is centred at 110 and
    // Item5 at 1210.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(X(i), 10 + 100 + 220.0f * i) << i;
}

TEST_F(InfiniteScrollTest, AChildLeavingTheLeftEdgeComesBackAfterTheLast) {
    // A drag left by 300 carries Item0 (centred 110 from the content's left edge, which is the view's
    // left edge) wholly past the view's left edge; Item1 still shows.
    Drag(-300);
    // Item0 spans 10 to 210 from the view's left edge and ends up at -290 to -90, out of sight.
    // Item1 goes from 230..430 to -70..130, so it must keep its place and become the first child.
    EXPECT_FALSE(endless->positiveDrag);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Item1", "Item2", "Item3", "Item4", "Item5", "Item0"}));
}

TEST_F(InfiniteScrollTest, TheViewStaysCoveredWhicheverWayAndHowFarThePointerDrags) {
    struct Case {
        float drag;
        bool positive;
    };
    // All drags act on the same scene, each starting where the last one stopped. The list
    // therefore also tests reversals, such as 900 to the right after 700 to the left.
    const Case cases[] = {{-300, false}, {-700, false}, {900, true}, {400, true}, {-250, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        Drag(c.drag);
        EXPECT_EQ(endless->positiveDrag, c.positive);
        // Starts as an inverted range, so the first item sets both ends.
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < 6; ++i) {
            auto* item = dynamic_cast<RectTransform*>(content->transform()->GetChild(i));
            // Taken in the view's own space, since the content moves with the drag. Adding and
            // subtracting half an item's width of 100 gives the item's edges.
            const float x = view->InverseTransformPoint(item->position()).x;
            left = std::min(left, x - 100);
            right = std::max(right, x + 100);
            if (i > 0) {
                EXPECT_FLOAT_EQ(X(i) - X(i - 1), 220) << "in order, one pitch apart, at " << i;
            }
        }
        // The row must reach both edges of the view or beyond; otherwise a drag would have
        // uncovered an empty strip at one end.
        EXPECT_LE(left, view->rect().xMin());
        EXPECT_GE(right, view->rect().xMax());
    }
}

}  // namespace
