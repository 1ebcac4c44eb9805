/*
 * Checks where row, column and grid layout groups put their children and how large they make them.
 * A table of cases runs each group on the same 600 x 400 panel and compares rectangles measured
 * from the panel's top-left corner; further tests cover skipped children, fitting, nesting,
 * immediate rebuilds and size overrides. Layout is applied during a frame, so the tests build the
 * tree, step the scene and measure after that, unless they force a rebuild.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// A child's rectangle in its parent, measured from the parent's top-left corner, y down.
struct Placed {
    float x, y, width, height;
};

// Turns the child's pivot-based position, y up, into a distance from the parent's left and top
// edges. With centred pivots, a 100 x 50 child at (-240, 155) in a 600 x 400 panel gives x = -240
// - 50 + 300 = 10 and y = 200 - (155 + 25) = 20. The child's own rotation and scale are not taken
// into account.
Placed PlacedIn(RectTransform* child) {
    auto* parent = static_cast<RectTransform*>(child->parent());
    Rect p = parent->rect(), r = child->rect();
    Vec3 at = child->localPosition();
    return {at.x + r.xMin() - p.xMin(), p.yMax() - (at.y + r.yMax()), r.width, r.height};
}

// The expected list may be shorter than the number of children; those past its end are created and
// laid out but not compared. It must not be longer, as it indexes the children.
struct GroupCase {
    const char* name;
    std::function<void(SceneObject*)> addGroup;  // on a 600 x 400 panel
    int children;                                // 100 x 50 each
    std::vector<Placed> expected;                // of the first children
};

class LayoutPositions : public ::testing::TestWithParam<GroupCase> {
  protected:
    UiTestScene scene;
};

TEST_P(LayoutPositions, PlaceChildrenWhereTheGroupSays) {
    const GroupCase& c = GetParam();
    auto* panel = RectTransform::Create("Panel", scene.canvasRect, RectDef{.sizeDelta = {600, 400}});
    std::vector<RectTransform*> kids;
    for (int i = 0; i < c.children; ++i)
        kids.push_back(
            RectTransform::Create("Child" + std::to_string(i), panel, RectDef{.sizeDelta = {100, 50}}));
    // The group is added once the children exist, and the one frame after it has to place them
    // all.
    c.addGroup(panel->sceneObject());
    scene.Frame();
    for (size_t i = 0; i < c.expected.size(); ++i) {
        Placed got = PlacedIn(kids[i]), want = c.expected[i];
        EXPECT_NEAR(got.x, want.x, 0.01f) << "child " << i;
        EXPECT_NEAR(got.y, want.y, 0.01f) << "child " << i;
        EXPECT_NEAR(got.width, want.width, 0.01f) << "child " << i;
        EXPECT_NEAR(got.height, want.height, 0.01f) << "child " << i;
    }
}

// Packs a group type and its definition into a function the case table can store. The definition
// is captured by value, because the table outlives the expression that made it.
template <typename G, typename D>
std::function<void(SceneObject*)> With(D def) {
    return [def](SceneObject* o) { o->AddComponent<G>(def); };
}

// Padding is given as left, right, top, bottom. The centred row is 3 * 100 + 2 * 5 = 310 wide, so
// it starts at (600 - 310) / 2 = 145; the sharing row gives each child (600 - 12) / 3 = 196. The
// column is 170 high and ends at the bottom, so it starts at 230. The flexible grid has 560 inside
// its padding: five cells need 540 and six need 650, so the sixth wraps. In the last grid each
// column fills upward from its lower cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPositions,
    ::testing::Values(
        GroupCase{"RowFromTheTopLeftInsideThePadding",
                  With<HorizontalLayoutGroup>(LinearLayoutDef{.padding = {10, 0, 20, 0}, .spacing = 5}),
                  3,
                  {{10, 20, 100, 50}, {115, 20, 100, 50}, {220, 20, 100, 50}}},
        GroupCase{"RowCentredInBothDirections",
                  With<HorizontalLayoutGroup>(LinearLayoutDef{.spacing = 5,
                                                              .childAlignment = TextAnchor::MiddleCenter}),
                  3,
                  {{145, 175, 100, 50}, {250, 175, 100, 50}}},
        GroupCase{"RowSharingTheWidthWhenItControlsAndExpands",
                  With<HorizontalLayoutGroup>(LinearLayoutDef{.spacing = 6,
                                                              .childControlWidth = true,
                                                              .childControlHeight = true,
                                                              .childForceExpandWidth = true,
                                                              .childForceExpandHeight = true}),
                  3,
                  {{0, 0, 196, 400}, {202, 0, 196, 400}, {404, 0, 196, 400}}},
        GroupCase{"ColumnFromTheLowerRight",
                  With<VerticalLayoutGroup>(LinearLayoutDef{.spacing = 10,
                                                            .childAlignment = TextAnchor::LowerRight}),
                  3,
                  {{500, 230, 100, 50}, {500, 290, 100, 50}, {500, 350, 100, 50}}},
        GroupCase{"FlexibleGridWrapsWhereTheColumnsEnd",
                  With<GridLayoutGroup>(GridLayoutDef{.padding = {20, 20, 0, 0}, .spacing = {10, 10}}),
                  7,
                  {{20, 0, 100, 100},
                   {130, 0, 100, 100},
                   {240, 0, 100, 100},
                   {350, 0, 100, 100},
                   {460, 0, 100, 100},
                   {20, 110, 100, 100}}},
        GroupCase{"GridOfThreeColumnsCentred",
                  With<GridLayoutGroup>(GridLayoutDef{.spacing = {10, 10},
                                                      .childAlignment = TextAnchor::UpperCenter,
                                                      .constraint = GridConstraint::FixedColumnCount,
                                                      .constraintCount = 3}),
                  5,
                  {{140, 0, 100, 100}, {250, 0, 100, 100}, {360, 0, 100, 100}, {140, 110, 100, 100}}},
        GroupCase{"GridFilledColumnsFirstFromTheLowerLeft",
                  With<GridLayoutGroup>(GridLayoutDef{.cellSize = {50, 50},
                                                      .startCorner = GridCorner::LowerLeft,
                                                      .startAxis = GridAxis::Vertical,
                                                      .constraint = GridConstraint::FixedRowCount,
                                                      .constraintCount = 2}),
                  3,
                  {{0, 50, 50, 50}, {0, 0, 50, 50}, {50, 50, 50, 50}}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Panels and children for the tests that need a tree of their own; the default sizes match those
// of the table above.
class LayoutTest : public ::testing::Test {
  protected:
    RectTransform* Panel(Vec2 size = {600, 400}) {
        return RectTransform::Create("Panel", scene.canvasRect, RectDef{.sizeDelta = size});
    }
    RectTransform* Child(RectTransform* parent, Vec2 size = {100, 50}) {
        return RectTransform::Create("Child", parent, RectDef{.sizeDelta = size});
    }
    UiTestScene scene;
};

// Skipped children leave neither a slot nor a spacing gap: b comes straight after a, at 100 + 10 =
// 110. Activating the hidden child is enough to have the row laid out again in the next frame,
// which pushes b to 220.
TEST_F(LayoutTest, InactiveAndIgnoringChildrenTakeNoPlace) {
    auto* panel = Panel();
    auto* a = Child(panel);
    auto* hidden = Child(panel);
    auto* ignoring = Child(panel);
    auto* b = Child(panel);
    hidden->sceneObject()->SetActive(false);
    ignoring->sceneObject()->AddComponent<LayoutElement>(LayoutElementDef{.ignoreLayout = true});
    panel->sceneObject()->AddComponent<HorizontalLayoutGroup>(LinearLayoutDef{.spacing = 10});
    scene.Frame();
    EXPECT_FLOAT_EQ(PlacedIn(a).x, 0);
    EXPECT_FLOAT_EQ(PlacedIn(b).x, 110);
    hidden->sceneObject()->SetActive(true);
    scene.Frame();
    EXPECT_FLOAT_EQ(PlacedIn(hidden).x, 110);
    EXPECT_FLOAT_EQ(PlacedIn(b).x, 220);
}

TEST_F(LayoutTest, FitterSizesAColumnToItsChildren) {
    auto* panel = Panel();
    for (int i = 0; i < 3; ++i) Child(panel);
    panel->sceneObject()->AddComponent<VerticalLayoutGroup>(
        LinearLayoutDef{.padding = {0, 0, 5, 7}, .spacing = 10});
    panel->sceneObject()->AddComponent<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    scene.Frame();
    // Top padding, three children, two gaps and bottom padding make 182. The width is
    // unconstrained and keeps the panel's 600.
    EXPECT_FLOAT_EQ(panel->size().y, 5 + 3 * 50 + 2 * 10 + 7);
    EXPECT_FLOAT_EQ(panel->size().x, 600);
}

TEST_F(LayoutTest, NestedGroupsSettleInOnePass) {
    // A column that sizes its rows to their preferred widths; each row fits its own children.
    auto* column = Panel({800, 600});
    column->sceneObject()->AddComponent<VerticalLayoutGroup>(
        LinearLayoutDef{.spacing = 4, .childControlWidth = true, .childControlHeight = true});
    std::vector<RectTransform*> rows;
    for (int r = 0; r < 2; ++r) {
        // The rows start at 10 x 10, so the sizes expected below can only come from the layout.
        auto* row = Child(column, {10, 10});
        // Row 0 gets one child 30 high and row 1 gets two children 40 high, which makes the two
        // rows differ in both directions.
        for (int i = 0; i <= r; ++i) Child(row, {120, 30.0f + 10.0f * static_cast<float>(r)});
        row->sceneObject()->AddComponent<HorizontalLayoutGroup>(
            LinearLayoutDef{.padding = {8, 8, 0, 0}, .spacing = 6, .childControlHeight = false});
        rows.push_back(row);
    }
    // A single frame must do: the rows' preferred sizes have to be known before the column can
    // size and stack them. Row 1 then starts at 30 + 4 = 34.
    scene.Frame();
    EXPECT_FLOAT_EQ(PlacedIn(rows[0]).width, 8 + 120 + 8);
    EXPECT_FLOAT_EQ(PlacedIn(rows[1]).width, 8 + 120 + 6 + 120 + 8);
    EXPECT_FLOAT_EQ(PlacedIn(rows[0]).height, 30);
    EXPECT_FLOAT_EQ(PlacedIn(rows[1]).y, 34);
    EXPECT_FLOAT_EQ(PlacedIn(rows[1]->GetChild(1)->sceneObject()->transformAs<RectTransform>()).x, 8 + 126);
}

TEST_F(LayoutTest, ImmediateRebuildAppliesAChangeWithinTheFrame) {
    auto* panel = Panel();
    auto* first = Child(panel);
    auto* grid = panel->sceneObject()->AddComponent<GridLayoutGroup>(GridLayoutDef{.cellSize = {100, 100}});
    scene.Frame();
    EXPECT_FLOAT_EQ(PlacedIn(first).x, 0);
    // The padding takes 500 of the 600 units and leaves room for exactly one 100-unit cell, at x =
    // 250.
    grid->SetPadding({250, 250, 0, 0});
    EXPECT_FLOAT_EQ(PlacedIn(first).x, 0);  // not until the next layout
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(PlacedIn(first).x, 250);
}

// The preferred widths of 50 and 150 replace the children's own 100 and are granted first; what
// remains of the 600 is divided by flexible width. The results, about 183.3 and 416.7, fill the
// panel.
TEST_F(LayoutTest, LayoutElementOverridesTheNaturalSizes) {
    auto* panel = Panel();
    auto* a = Child(panel);
    auto* b = Child(panel);
    b->sceneObject()->AddComponent<LayoutElement>(
        LayoutElementDef{.preferredWidth = 150, .flexibleWidth = 2});
    a->sceneObject()->AddComponent<LayoutElement>(LayoutElementDef{.preferredWidth = 50, .flexibleWidth = 1});
    panel->sceneObject()->AddComponent<HorizontalLayoutGroup>(LinearLayoutDef{.childControlWidth = true});
    scene.Frame();
    // 400 units left over, shared 1 : 2.
    EXPECT_NEAR(PlacedIn(a).width, 50 + 400.0f / 3, 0.01f);
    EXPECT_NEAR(PlacedIn(b).width, 150 + 800.0f / 3, 0.01f);
}

}  // namespace
