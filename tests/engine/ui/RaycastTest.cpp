/*
 * Checks which graphics a raycast at a screen point returns and in what order. The fixture builds
 * a small overlapping hierarchy, and HitNames() turns the results of RaycastAll() into object
 * names, so a test compares one list for both membership and order. The parameterised cases change
 * that hierarchy through a callback before casting at the screen centre, while the plain tests
 * cover reordering, hit fields and clipping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/events/EventSystem.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// Three overlapping squares in the middle of the canvas: A (bottom), B (a child of A), C (a later
// sibling of A, drawn on top of both). The screen centre is inside all three.
class RaycastTest : public ::testing::Test {
  protected:
    RaycastTest() {
        a = scene.AddImage("A", RectDef{.sizeDelta = {400, 400}});
        b = scene.AddImage("B", RectDef{.sizeDelta = {200, 200}}, a->transform());
        c = scene.AddImage("C", RectDef{.sizeDelta = {100, 100}});
    }
    std::vector<std::string> HitNames(Vec2 screen = {270, 585}) {
        std::vector<std::string> out;
        for (auto& hit : EventSystem::Get().RaycastAll(screen)) out.push_back(hit.gameObject->name());
        return out;
    }
    using Names = std::vector<std::string>;

    UiTestScene scene;
    Image* a;
    Image* b;
    Image* c;
};

TEST_F(RaycastTest, HitsComeFrontMostFirstInHierarchyOrder) {
    EXPECT_EQ(HitNames(), (Names{"C", "B", "A"}));
    // 80 canvas units right of the centre (40 px at scale 0.5) is outside C only.
    EXPECT_EQ(HitNames({270 + 40, 585}), (Names{"B", "A"}));
    // B is a child of A, so it moves along with A and both end up in front of C.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(HitNames(), (Names{"B", "A", "C"}));
}

TEST_F(RaycastTest, DepthAndResultFieldsDescribeTheHit) {
    auto hits = EventSystem::Get().RaycastAll({270, 585});
    ASSERT_EQ(hits.size(), 3u);
    // A greater depth means nearer the front, so depth falls along the list.
    EXPECT_GT(hits[0].depth, hits[1].depth);
    EXPECT_GT(hits[1].depth, hits[2].depth);
    EXPECT_EQ(hits[0].graphic, c);
    // The screen centre maps to the world origin.
    EXPECT_NEAR(hits[0].worldPosition.x, 0, 1e-4f);
    EXPECT_NEAR(hits[0].worldPosition.y, 0, 1e-4f);
}

// The callback is a plain function pointer, so the lambdas can't capture; they get the protected
// images as arguments instead. The expected names run front to back.
struct BlockingCase {
    const char* name;
    void (*setUp)(RaycastTest& t, Image* a, Image* b, Image* c);
    std::vector<std::string> hits;
};

// RaycastTest already derives from ::testing::Test, so this adds WithParamInterface; TestWithParam
// would bring in a second Test base.
class RaycastBlocking : public RaycastTest, public ::testing::WithParamInterface<BlockingCase> {};

TEST_P(RaycastBlocking, LeavesOutWhatCannotBeHit) {
    GetParam().setUp(*this, a, b, c);
    EXPECT_EQ(HitNames(), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastBlocking,
    ::testing::Values(
        BlockingCase{"RaycastTargetOff",
                     [](RaycastTest&, Image*, Image* b, Image*) { b->SetRaycastTarget(false); },
                     {"C", "A"}},
        BlockingCase{"GroupNotBlocking",
                     [](RaycastTest&, Image* a, Image*, Image*) {
                         // The group covers A and its child B, so both drop out; C is a sibling
                         // and stays.
                         a->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.blocksRaycasts = false});
                     },
                     {"C"}},
        BlockingCase{"NestedGroupIgnoringParents",
                     [](RaycastTest&, Image* a, Image* b, Image*) {
                         a->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.blocksRaycasts = false});
                         // B's own group cuts it off from the one on A, so B can be hit again
                         // while A stays out.
                         b->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.ignoreParentGroups = true});
                     },
                     {"C", "B"}},
        BlockingCase{"TransparentGroupStillBlocks",
                     [](RaycastTest&, Image* a, Image*, Image*) {
                         // Blocking doesn't depend on alpha: a fully transparent group is still
                         // hit.
                         a->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
                     },
                     {"C", "B", "A"}},
        BlockingCase{"InactiveObject",
                     [](RaycastTest&, Image*, Image*, Image* c) { c->sceneObject()->SetActive(false); },
                     {"B", "A"}},
        BlockingCase{"DisabledGraphic",
                     [](RaycastTest&, Image* a, Image*, Image*) { a->SetEnabled(false); },
                     {"C", "B"}},
        BlockingCase{"HigherSortingCanvasInFront",
                     [](RaycastTest&, Image*, Image*, Image*) {
                         // Overlay carries a canvas but no graphic, so its name isn't among the
                         // hits; its child Top is.
                         auto* overlay = RectTransform::Create("Overlay", nullptr);
                         overlay->sceneObject()->AddComponent<Canvas>(CanvasDef{.sortingOrder = 5});
                         auto* top = RectTransform::Create("Top", overlay, RectDef{.sizeDelta = {50, 50}});
                         top->sceneObject()->AddComponent<Image>();
                     },
                     {"Top", "C", "B", "A"}},
        BlockingCase{"NestedCanvasOverridingSorting",
                     [](RaycastTest&, Image*, Image* b, Image*) {
                         // The override lifts B out of its parent's order and over C, while A
                         // stays behind C.
                         b->sceneObject()->AddComponent<Canvas>(
                             CanvasDef{.sortingOrder = 1, .overrideSorting = true});
                     },
                     {"B", "C", "A"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(RaycastTest, MaskHidesTheClippedPartOfAChild) {
    a->sceneObject()->AddComponent<RectMask>();
    b->rectTransform()->SetAnchoredPosition({250, 0});  // B spans x 150..350 canvas units, A ends at 200
    // 175 lies within both A and B (screen x 357.5). 225 lies within B but past A's edge at 200
    // (screen x 382.5), so the mask on A cuts B off there. C reaches only to 50 and is missed by
    // both points.
    float inside = 270 + 175 * 0.5f, outside = 270 + 225 * 0.5f;
    EXPECT_EQ(HitNames({inside, 585}), (Names{"B", "A"}));
    EXPECT_EQ(HitNames({outside, 585}), Names{});
}

}  // namespace
