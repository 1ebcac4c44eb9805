// The card list's choice at the start of each drag: scroll it, or leave it still for the board.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Scripts/Runtime/UI/Board/GameScroll.h"

namespace {

// Sends drag events straight to the scroll component, without the event system, so each test
// decides the exact delta of each step. The order is that of a real gesture: begin, drag steps,
// end.
class GameScrollTest : public ::testing::Test {
  protected:
    GameScrollTest() {
        // The viewport is 400 wide and the content 1200, which leaves 800 units to scroll. With
        // content that fitted, the accepted drag would have nowhere to go.
        auto* viewport =
            engine::RectTransform::Create("List", scene.canvasRect, engine::RectDef{.sizeDelta = {400, 100}});
        viewport->sceneObject()->AddComponent<engine::RectMask>();
        content = engine::RectTransform::Create(
            "Content", viewport,
            engine::RectDef{
                .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {1200, 0}});
        scroll = viewport->sceneObject()->AddComponent<GameScroll>(
            engine::ScrollViewDef{.content = content, .vertical = false});
    }
    engine::PointerEventData Event(engine::Vec2 delta) {
        engine::PointerEventData e;
        e.delta = delta;
        // The position is the same in all events, so movement seen in these tests comes from
        // `delta` alone.
        e.position = {270, 585};
        return e;
    }

    uitest::UiTestScene scene;
    engine::RectTransform* content = nullptr;
    GameScroll* scroll = nullptr;
};

// `delta` is the movement at the drag's start; `scrolls` says whether the list should take the
// drag.
struct StartCase {
    const char* name;
    engine::Vec2 delta;
    bool scrolls;
};

class GameScrollStartTest : public GameScrollTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameScrollStartTest, ScrollsOnlyDragsThatStartCloseToTheHorizontal) {
    const StartCase& c = GetParam();
    engine::PointerEventData e = Event(c.delta);
    scroll->OnBeginDrag(e);
    EXPECT_EQ(scroll->IsScrolling(), c.scrolls);
    // DraggingSide is the opposite of scrolling once a drag has begun: true means the list has
    // left the gesture to the board.
    EXPECT_EQ(scroll->DraggingSide(), !c.scrolls);
    EXPECT_EQ(scroll->isDragging(), c.scrolls);
    if (!c.scrolls) {
        EXPECT_EQ(e.delta.y, 0) << "the vertical part is taken out of the event";
    }
}

// The limit is a vertical part of half the horizontal one, inclusive: 5 / 10 = 0.5 scrolls, 5.01 /
// 10 = 0.501 does not. The negative deltas check that sizes are compared without their signs, and
// StraightDown covers a horizontal part of zero.
INSTANTIATE_TEST_SUITE_P(Angles, GameScrollStartTest,
                         ::testing::Values(StartCase{"Sideways", {-10, 2}, true},
                                           StartCase{"HalfAsSteepAsWide", {10, 5}, true},
                                           StartCase{"JustSteeper", {10, 5.01f}, false},
                                           StartCase{"Upwards", {1, 12}, false},
                                           StartCase{"StraightDown", {0, -8}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameScrollTest, ARefusedDragLeavesTheListStillToItsEnd) {
    engine::Vec2 before = content->anchoredPosition();
    engine::PointerEventData e = Event({2, 20});
    scroll->OnBeginDrag(e);
    for (int i = 0; i < 5; ++i) {
        // These steps are mostly sideways (10 / 30 is under a half) and would scroll if judged by
        // themselves. The choice made at the start holds, so five steps of -30 move nothing.
        engine::PointerEventData step = Event({-30, 10});
        scroll->OnDrag(step);
        EXPECT_EQ(step.delta.y, 0);
    }
    // A frame runs before the position is compared, so movement applied in an update rather than
    // in OnDrag would show too.
    scene.Frame();
    EXPECT_EQ(content->anchoredPosition(), before);
    engine::PointerEventData end = Event({});
    // The end clears both flags, so the refusal does not carry over into the next drag.
    scroll->OnEndDrag(end);
    EXPECT_FALSE(scroll->DraggingSide());
    EXPECT_FALSE(scroll->IsScrolling());
}

TEST_F(GameScrollTest, AnAcceptedDragScrollsUntilItEnds) {
    engine::PointerEventData e = Event({-20, 2});
    scroll->OnBeginDrag(e);
    engine::PointerEventData step = Event({-40, 0});
    scroll->OnDrag(step);
    // Dragging left moves the content to negative x. The sign is checked and not the distance, so
    // the test doesn't depend on how the scroll view scales a drag.
    EXPECT_LT(content->anchoredPosition().x, 0);
    EXPECT_TRUE(scroll->IsScrolling());
    engine::PointerEventData end = Event({});
    scroll->OnEndDrag(end);
    EXPECT_FALSE(scroll->IsScrolling());
    EXPECT_FALSE(scroll->isDragging());
}

}  // namespace
