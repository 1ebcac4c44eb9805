/*
 * Checks how anchors, pivot, anchored position and size delta combine into a local rectangle and
 * world corners, and how the setters work back from a wanted result to those values. The layout
 * cases place one child under a fixed parent and compare its rectangle, four corners and pivot.
 * The remaining tests resize, move, reparent, scale or rotate and then read the geometry again.
 * Nearly all expected numbers come from a 200 x 100 parent centred on the origin.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

using namespace engine;

namespace {

// A failure is reported at these lines rather than at the caller, so the label tells which point
// was wrong.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The rectangle is measured from the child's own pivot, the corners from the world origin. With no
// scale or rotation in these cases, the two differ by the pivot's position alone.
struct LayoutCase {
    const char* name;
    RectDef def;
    Rect rect;        // expected local rectangle
    Vec2 bottomLeft;  // expected world corners
    Vec2 topRight;
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    // Create() is given no engine, so the fixture keeps one alive for the length of each test.
    Engine world;
};

// The parent is 200 x 100 with its pivot in the middle, at the world origin: its rectangle spans
// (-100, -50) to (100, 50).
TEST_P(RectLayout, RectAndWorldCornersFollowAnchorsAndPivot) {
    const LayoutCase& c = GetParam();
    auto* parent = RectTransform::Create("Parent", nullptr, RectDef{.sizeDelta = {200, 100}});
    auto* child = RectTransform::Create("Child", parent, c.def);
    Rect r = child->rect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-4f);
    EXPECT_NEAR(r.y, c.rect.y, 1e-4f);
    EXPECT_NEAR(r.width, c.rect.width, 1e-4f);
    EXPECT_NEAR(r.height, c.rect.height, 1e-4f);
    // Corners run clockwise from the bottom-left: bottom-left, top-left, top-right, bottom-right.
    auto corners = child->GetWorldCorners();
    ExpectNear(corners[0].xy(), c.bottomLeft, "bottom-left");
    ExpectNear(corners[1].xy(), {c.bottomLeft.x, c.topRight.y}, "top-left");
    ExpectNear(corners[2].xy(), c.topRight, "top-right");
    ExpectNear(corners[3].xy(), {c.topRight.x, c.bottomLeft.y}, "bottom-right");
    // The pivot's world position is where the local rectangle's origin lands.
    ExpectNear(child->position().xy(), {c.bottomLeft.x - r.x, c.bottomLeft.y - r.y}, "pivot");
}

// Size is the anchor span plus sizeDelta: StretchInset gives 200 - 20 = 180 by 100 - 10 = 90. The
// rectangle starts at minus pivot times size: OffCentrePivot gives -0.25 * 40 = -10 and -0.75 * 40
// = -30. The pivot lands at the anchor point plus anchoredPosition, here (20, 0), so the
// bottom-left corner is at (10, -30). In BottomLeft the anchor is the parent's corner (-100, -50),
// and adding (10, 5) gives (-90, -45).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"Centred", RectDef{.sizeDelta = {50, 20}}, {-25, -10, 50, 20}, {-25, -10}, {25, 10}},
        LayoutCase{"BottomLeft",
                   RectDef{.anchorMin = {0, 0},
                           .anchorMax = {0, 0},
                           .pivot = {0, 0},
                           .anchoredPosition = {10, 5},
                           .sizeDelta = {50, 20}},
                   {0, 0, 50, 20},
                   {-90, -45},
                   {-40, -25}},
        LayoutCase{"TopRight",
                   RectDef{.anchorMin = {1, 1},
                           .anchorMax = {1, 1},
                           .pivot = {1, 1},
                           .anchoredPosition = {-10, -5},
                           .sizeDelta = {50, 20}},
                   {-50, -20, 50, 20},
                   {40, 25},
                   {90, 45}},
        LayoutCase{"StretchInset",
                   RectDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -10}},
                   {-90, -45, 180, 90},
                   {-90, -45},
                   {90, 45}},
        LayoutCase{"HorizontalStretchPivotBottom",
                   RectDef{.anchorMin = {0, 0.5f},
                           .anchorMax = {1, 0.5f},
                           .pivot = {0.5f, 0},
                           .anchoredPosition = {0, 10},
                           .sizeDelta = {0, 30}},
                   {-100, 0, 200, 30},
                   {-100, 10},
                   {100, 40}},
        LayoutCase{"TopLeftPivotTopLeft",
                   RectDef{.anchorMin = {0, 1},
                           .anchorMax = {0, 1},
                           .pivot = {0, 1},
                           .anchoredPosition = {5, -5},
                           .sizeDelta = {40, 40}},
                   {0, -40, 40, 40},
                   {-95, 5},
                   {-55, 45}},
        LayoutCase{"OffCentrePivot",
                   RectDef{.pivot = {0.25f, 0.75f}, .anchoredPosition = {20, 0}, .sizeDelta = {40, 40}},
                   {-10, -30, 40, 40},
                   {10, -30},
                   {50, 10}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class RectTransformTest : public ::testing::Test {
  protected:
    // Must stay above `parent`: members are initialised in declaration order, and the engine has
    // to exist when Create() runs.
    Engine world;
    RectTransform* parent = RectTransform::Create("Parent", nullptr, RectDef{.sizeDelta = {200, 100}});
};

TEST_F(RectTransformTest, UiObjectsAreOnTheUiLayer) {
    EXPECT_EQ(parent->sceneObject()->layer(), Layers::UI);
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAgainstTheAnchors) {
    auto* child = RectTransform::Create("Child", parent, RectDef::Stretch());
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -5});
    // Both offsets are read after both were set, which shows that setting the maximum leaves the
    // minimum alone.
    ExpectNear(child->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(child->offsetMax(), {-30, -5}, "offsetMax");
    auto corners = child->GetWorldCorners();
    // Each corner is the parent's corner plus its offset: (-100 + 10, -50 + 20) and (100 - 30, 50
    // - 5).
    ExpectNear(corners[0].xy(), {-90, -30}, "bottom-left");
    ExpectNear(corners[2].xy(), {70, 45}, "top-right");
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -5 - 20 = -25.
    ExpectNear(child->sizeDelta(), {-40, -25}, "sizeDelta");
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsNewSize) {
    auto* child = RectTransform::Create("Child", parent, RectDef::Stretch(5, 5, 5, 5));
    EXPECT_FLOAT_EQ(child->rect().width, 190);
    // The insets of 5 stay fixed while the parent grows, so the width becomes 400 - 10 = 390 and
    // the right edge 200 - 5 = 195.
    parent->SetSizeDelta({400, 100});
    EXPECT_FLOAT_EQ(child->rect().width, 390);
    ExpectNear(child->GetWorldCorners()[2].xy(), {195, 45}, "top-right after resize");
}

TEST_F(RectTransformTest, LocalPositionIsThePivotRelativeToTheParentPivot) {
    auto* child = RectTransform::Create("Child", parent, RectDef::At({0, 0}, {10, 10}, {3, 4}));
    // The anchor is the parent's bottom-left corner, so the position is (-100 + 3, -50 + 4).
    ExpectNear(child->localPosition().xy(), {-97, -46}, "local position");
    // Resizing the parent moves the anchor point, so the local position follows.
    parent->SetSizeDelta({300, 100});
    // The anchor corner is now at x = -150, which gives -150 + 3 = -147; y is unchanged. The
    // call's return value isn't used.
    child->LocalToWorld();
    ExpectNear(child->localPosition().xy(), {-147, -46}, "after resize");
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
    // Anchored to the parent's bottom-right corner (100, -50) with no offset, so a move by (7, -2)
    // shows up directly as the anchored position.
    auto* child = RectTransform::Create("Child", parent, RectDef::At({1, 0}, {10, 10}));
    child->SetLocalPosition(child->localPosition() + Vec3{7, -2, 0});
    ExpectNear(child->anchoredPosition(), {7, -2}, "after SetLocalPosition");
    child->SetPosition({0, 0, 0});
    ExpectNear(child->position().xy(), {0, 0}, "world position");
    // The world origin seen from the anchor at (100, -50) is (-100, 50).
    ExpectNear(child->anchoredPosition(), {-100, 50}, "after SetPosition");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldRectangle) {
    auto* other = RectTransform::Create("Other", nullptr,
                                        RectDef{.anchoredPosition = {300, -40}, .sizeDelta = {80, 80}});
    // The new parent differs in position, size and scale, so copying the child's local values
    // unchanged would move and double its rectangle.
    other->SetLocalScale({2, 2, 1});
    auto* child = RectTransform::Create("Child", parent, RectDef::At({0, 1}, {20, 10}, {15, -15}));
    auto before = child->GetWorldCorners();
    // Passing true asks for the world placement to be kept. The test looks at the corners alone,
    // not at which local values changed to hold them.
    child->SetParent(other, true);
    auto after = child->GetWorldCorners();
    for (int i = 0; i < 4; ++i)
        ExpectNear(after[static_cast<size_t>(i)].xy(), before[static_cast<size_t>(i)].xy(), "corner");
}

TEST_F(RectTransformTest, ParentScaleAndRotationApplyToWorldCorners) {
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    auto* child =
        RectTransform::Create("Child", parent, RectDef{.anchoredPosition = {10, 0}, .sizeDelta = {4, 2}});
    // Local (10, 0) turns to (0, 10) and doubles to (0, 20); the 4 x 2 box becomes 4 wide, 8 tall.
    ExpectNear(child->position().xy(), {0, 20}, "pivot");
    auto corners = child->GetWorldCorners();
    // Corners keep their local order after rotation. The local bottom-left is (-2, -1) from the
    // pivot; it turns to (1, -2), doubles to (2, -4) and lands at (2, 16), which is on the right
    // in world space.
    ExpectNear(corners[0].xy(), {2, 16}, "bottom-left (local) after rotation");
    ExpectNear(corners[2].xy(), {-2, 24}, "top-right (local) after rotation");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAStretchedAxisStretched) {
    auto* child = RectTransform::Create(
        "Child", parent, RectDef{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {0, 10}});
    // The anchors span the parent's 200 units, so a width of 120 needs a size delta of 120 - 200 =
    // -80.
    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 120);
    EXPECT_FLOAT_EQ(child->rect().width, 120);
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -80);
    // The vertical anchors coincide and span nothing, so here the size delta is the height itself.
    child->SetSizeWithCurrentAnchors(RectAxis::Vertical, 33);
    EXPECT_FLOAT_EQ(child->rect().height, 33);
}

}  // namespace
