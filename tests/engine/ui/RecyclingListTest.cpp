/*
 * Checks a list that shows a long run of cells through a small set of reused views. The Numbers
 * delegate supplies count, sizes and views, and stamps each view with its data index, so Shown()
 * can tell a stale view from a right one. Make() builds the list in a masked viewport and loads
 * it; tests then scroll, jump, tween or drag, and compare position, shown indices and view counts.
 * Changes to Numbers have to come before Make() or be followed by ReloadData(). Pointer steps are
 * in pixels, and one pixel is two canvas units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/ScrollView.h"

using namespace engine;
using uitest::DragDef;
using uitest::UiTestScene;

namespace {

class NumberCell : public RecyclingCellView {
  public:
    // No data index is -1, so a view that was never filled in fails the check in Shown().
    int value = -1;
};

// Cells of 100 units (unless `size` says otherwise), each showing its own index.
struct Numbers : IRecyclingListDelegate {
    int count = 1000;
    std::function<float(int)> size = [](int) { return 100.0f; };
    // Builds one cell object. The NumberCell has to be on it, since GetCellView() below asks for
    // that type.
    Template cell{"Cell", [](Transform* parent, const std::string& name) {
                      auto* rt = RectTransform::Create(name, parent);
                      rt->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0x3060a0)});
                      rt->sceneObject()->AddComponent<NumberCell>();
                      return rt->sceneObject();
                  }};
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int i) override { return size(i); }
    RecyclingCellView* GetCellView(RecyclingList& list, int i, int) override {
        // This may be a reused view that still holds another cell's number, so the value is
        // written on each request.
        auto* c = list.GetCellView<NumberCell>(cell);
        c->value = i;
        return c;
    }
};

struct ListDef {
    ListOrientation orientation = ListOrientation::Vertical;
    Vec2 size{400, 1000};  // the viewport, in canvas units (half as many pixels)
    float spacing = 0;
    RectOffset padding{};
};

class RecyclingListTest : public ::testing::Test {
  protected:
    RecyclingList* Make(const ListDef& d = {}) {
        Image* view = scene.AddImage("List", RectDef{.sizeDelta = d.size}, nullptr, Color::Hex(0x202020));
        view->sceneObject()->AddComponent<RectMask>();
        // The list calls back into `numbers`, a fixture member, so a test can still change the
        // data after the list is made.
        list = view->sceneObject()->AddComponent<RecyclingList>(RecyclingListDef{
            .orientation = d.orientation, .spacing = d.spacing, .padding = d.padding, .delegate = &numbers});
        list->ReloadData();
        return list;
    }
    // The data indices in sight, checking that every view shows its own index.
    std::vector<int> Shown() {
        std::vector<int> out;
        // The order of the active views is kept, so comparing with Range() also checks that they
        // run in ascending data order.
        for (RecyclingCellView* v : list->activeCellViews()) {
            // The cast holds because the delegate hands out NumberCell views and nothing else.
            EXPECT_EQ(static_cast<NumberCell*>(v)->value, v->dataIndex());
            EXPECT_TRUE(v->sceneObject()->activeInHierarchy());
            out.push_back(v->dataIndex());
        }
        return out;
    }
    // Both ends are included; the result is empty when last is below first.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i) v.push_back(i);
        return v;
    }
    // Where the view of a cell starts, measured from the viewport's leading edge, in canvas units.
    float LeadingEdge(int dataIndex) {
        // The cell must have an active view, as the result is used without a null check.
        auto* rt = list->GetCellViewAtDataIndex(dataIndex)->sceneObject()->transformAs<RectTransform>();
        auto* viewport = list->sceneObject()->transformAs<RectTransform>();
        // Converting into the viewport's own space gives canvas units whatever the canvas scale
        // is. A cell that starts before the edge gives a negative result.
        Vec2 corner = viewport->InverseTransformPoint(rt->GetWorldCorners()[1]).xy();  // top-left
        return list->orientation() == ListOrientation::Vertical ? viewport->rect().yMax() - corner.y
                                                                : corner.x - viewport->rect().xMin();
    }

    UiTestScene scene;
    Numbers numbers;
    RecyclingList* list = nullptr;
};

struct VisibleCase {
    const char* name;
    ListDef def;
    float scrollTo;  // -1: right after the reload
    std::vector<int> shown;
};

class RecyclingListVisible : public RecyclingListTest, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(RecyclingListVisible, ShowsExactlyTheCellsInSight) {
    const VisibleCase& c = GetParam();
    Make(c.def);
    if (c.scrollTo >= 0) list->SetScrollPosition(c.scrollTo);
    EXPECT_EQ(Shown(), c.shown);
    // A frame with no input must not change what is shown.
    scene.Frame();
    EXPECT_EQ(Shown(), c.shown);
    for (int i : c.shown) {
        // Scrolled to 250, cell 2 starts at 200, so its edge is at -50.
        float start = list->GetScrollPositionForDataIndex(i) - list->scrollPosition();
        EXPECT_NEAR(LeadingEdge(i), start, 0.01f) << "cell " << i;
    }
}

// A cell that would start exactly at the far edge isn't shown: ten cells of 100 fill 1000, so cell
// 10 is left out. With spacing 20 cells start 120 apart; cell 8 starts at 960 and cell 9 at 1080,
// out of sight. The padding of 50 pushes cell 8 to 1010. Scrolled to 250 the view covers 250 to
// 1250, which touches cells 2 to 12. The end is 1000 * 100 - 1000 = 99000.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecyclingListVisible,
    ::testing::Values(
        VisibleCase{"AfterReload", {}, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        VisibleCase{"WithSpacing", {.spacing = 20}, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        VisibleCase{
            "WithPaddingAndSpacing", {.spacing = 20, .padding = {0, 0, 50, 0}}, -1, {0, 1, 2, 3, 4, 5, 6, 7}},
        VisibleCase{"ScrolledPartWay", {}, 250, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        VisibleCase{"ScrolledToTheEnd", {}, 99000, {990, 991, 992, 993, 994, 995, 996, 997, 998, 999}},
        VisibleCase{"Horizontal",
                    {.orientation = ListOrientation::Horizontal, .size = {1000, 300}},
                    300,
                    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// scrollerOffset is a fraction of the viewport and cellOffset a fraction of the cell; the jump
// brings these two points together.
struct JumpCase {
    const char* name;
    int index;
    float scrollerOffset, cellOffset;
    bool useSpacing;
    float spacing;
    float expectedPosition;
};

class RecyclingListJump : public RecyclingListTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(RecyclingListJump, LandsWhereTheOffsetsSayAndLaysOutAtOnce) {
    const JumpCase& c = GetParam();
    Make({.spacing = c.spacing});
    list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.useSpacing);
    EXPECT_NEAR(list->scrollPosition(), c.expectedPosition, 0.01f);
    // The view is there and in place within the same call, before any frame.
    ASSERT_NE(list->GetCellViewAtDataIndex(c.index), nullptr);
    // At the end of the list the cell can't reach the requested place: cell 999 starts at 99900,
    // the position stops at 99000, and the edge is at 900.
    EXPECT_NEAR(LeadingEdge(c.index), list->GetScrollPositionForDataIndex(c.index) - c.expectedPosition,
                0.01f);
}

// With useSpacing the cell counts as wider by half the spacing on either side. Cell 10 then starts
// at 1200 - 10 = 1190, while its centre stays the same: -10 + 0.5 * 120 = 50. The last two cases
// are held within the scroll range: 99900 becomes 99000, and 100 - 1000 = -900 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecyclingListJump,
    ::testing::Values(JumpCase{"CellStartAtTheTop", 300, 0, 0, false, 0, 30000},
                      JumpCase{"CentreOnCentre", 500, 0.5f, 0.5f, true, 0, 500 * 100 + 50 - 500},
                      JumpCase{"CentreOnCentreWithSpacing", 500, 0.5f, 0.5f, true, 20, 500 * 120 + 50 - 500},
                      JumpCase{"StartWithHalfTheSpacingBefore", 10, 0, 0, true, 20, 10 * 120 - 10},
                      JumpCase{"StartWithoutSpacing", 10, 0, 0, false, 20, 10 * 120},
                      JumpCase{"NotPastTheEnd", 999, 0, 0, true, 0, 99000},
                      JumpCase{"NotBeforeTheStart", 1, 1, 0, true, 0, 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(RecyclingListTest, TweenedJumpIgnoresDragsUntilItEnds) {
    Make();
    int completions = 0;
    list->JumpToDataIndex(300, 0, 0, false, ScrollTween::Eased(Ease::Linear), 0.5f, [&] { ++completions; });
    EXPECT_TRUE(list->isTweening());
    // The call only starts the tween; movement begins with the next frame.
    EXPECT_EQ(list->scrollPosition(), 0);
    std::vector<float> path;
    ScopedSubscription sub =
        list->scrolled.Subscribe([&](RecyclingList*, Vec2, float position) { path.push_back(position); });
    // A drag during the tween moves nothing of its own: the list follows the tween only.
    uitest::Drag(scene, DragDef{.from = {270, 585}, .step = {0, -20}, .frames = 10, .release = false});
    EXPECT_TRUE(list->isTweening());
    // The drag takes one press frame and ten movement frames, so 11 of the tween's 30 frames have
    // run.
    EXPECT_NEAR(list->scrollPosition(), 30000.0f * 11 / 30, 1);
    // The drag pulls towards the start of the list, so any influence from it would show up as a
    // step back.
    for (size_t i = 1; i < path.size(); ++i) EXPECT_GT(path[i], path[i - 1]);
    // The pointer was left down; it is released where the drag ended, 585 - 10 * 20 = 385.
    scene.PointerFrame({270, 385}, false);
    uitest::Wait(scene, 0.5f);
    EXPECT_FALSE(list->isTweening());
    EXPECT_EQ(list->scrollPosition(), 30000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shown(), Range(300, 309));
    // Drags work again afterwards.
    uitest::Drag(scene, DragDef{.from = {270, 585}, .step = {0, 20}, .frames = 10, .holdFrames = 30});
    EXPECT_NEAR(list->scrollPosition(), 30000 + 400, 1);
}

TEST_F(RecyclingListTest, ANewJumpReplacesATweenInFlight) {
    Make();
    int firstDone = 0, secondDone = 0;
    list->JumpToDataIndex(300, 0, 0, false, ScrollTween::Eased(Ease::OutQuad), 1, [&] { ++firstDone; });
    uitest::Wait(scene, 0.2f);
    list->JumpToDataIndex(20, 0, 0, false, ScrollTween::Eased(Ease::OutQuad), 0.3f, [&] { ++secondDone; });
    EXPECT_TRUE(list->isTweening());
    // Runs past the moment when the first tween would have ended, so its callback had every chance
    // to fire.
    uitest::Wait(scene, 1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(list->isTweening());
    EXPECT_EQ(list->scrollPosition(), 2000);
}

TEST_F(RecyclingListTest, ScrollingAThousandCellsMakesNoMoreViewsThanFitPlusTwo) {
    numbers.size = [](int i) { return 80.0f + static_cast<float>(i % 5) * 10; };  // 80..120
    Make();
    // Counted with the smallest size, 80, which gives 13. One more view may be active when cells
    // are cut at both edges, and the pool may hold one beyond that.
    const int fit = static_cast<int>(std::ceil(1000.0f / 80));
    // By hand in uneven steps, down and back up.
    for (float p = 0; p < list->scrollSize(); p += 37.5f) list->SetScrollPosition(p);
    // Steps of 123 are longer than the largest cell, so the first cell in sight changes with each
    // step.
    for (float p = list->scrollSize(); p > 0; p -= 123) list->SetScrollPosition(p);
    // By drags and flings.
    for (int i = 0; i < 5; ++i) {
        // Released while still moving, so the list flings on during the wait.
        uitest::Drag(scene, DragDef{.from = {270, 400}, .step = {0, 30}, .frames = 12});
        uitest::Wait(scene, 1);
    }
    // Makes sure that the drags really scrolled; the way back up had left the list near its start.
    EXPECT_GT(list->scrollPosition(), 1000);
    EXPECT_LE(list->viewsCreated(), fit + 2);
    EXPECT_LE(static_cast<int>(list->activeCellViews().size()), fit + 1);
}

TEST_F(RecyclingListTest, ReloadGoesBackToTheStartAndReusesTheViews) {
    Make();
    // Beyond the end of the shorter list loaded below, whose last position is 1000.
    list->SetScrollPosition(5000);
    int made = list->viewsCreated();
    numbers.count = 20;
    list->ReloadData();
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(Shown(), Range(0, 9));
    EXPECT_EQ(list->viewsCreated(), made);
    EXPECT_FLOAT_EQ(list->scrollSize(), 20 * 100 - 1000);
}

TEST_F(RecyclingListTest, ScrolledEventCarriesThePosition) {
    Make();
    std::vector<float> seen;
    ScopedSubscription sub = list->scrolled.Subscribe([&](RecyclingList* l, Vec2 normalized, float position) {
        EXPECT_EQ(l, list);
        // The normalised position runs from 1 at the start to 0 at the end.
        EXPECT_NEAR(normalized.y, 1 - position / l->scrollSize(), 1e-4f);
        seen.push_back(position);
    });
    list->SetScrollPosition(250);
    list->JumpToDataIndex(7);
    // One event per move, and the jump without a tween reports at once, with no frame run.
    EXPECT_EQ(seen, (std::vector<float>{250, 700}));
}

TEST_F(RecyclingListTest, FewerCellsThanTheViewHoldsDoNotScroll) {
    numbers.count = 3;
    Make();
    EXPECT_EQ(Shown(), Range(0, 2));
    // Three cells take 300 of the 1000 units; the scroll range stops at 0 and doesn't go negative.
    EXPECT_EQ(list->scrollSize(), 0);
    uitest::Drag(scene, DragDef{.from = {270, 585}, .step = {0, 20}, .frames = 10});
    // Gives the list time to settle: the position is checked after the wait, not during the drag.
    uitest::Wait(scene, 1);
    EXPECT_NEAR(list->scrollPosition(), 0, 0.5f);
}

}  // namespace
