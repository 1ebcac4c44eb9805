/*
 * Checks how the bubble that marks a piece grows, moves, shrinks and hides as Follow is called
 * with the same piece, another piece or null. BubbleWorld places two pieces and a bubble that
 * starts inactive; the tests call Follow, step whole frames and read the bubble's scale, position
 * and active flag. Both the grow and the shrink take 15 frames.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/ui/UiTestScene.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"

using namespace engine;
using Tolvarin::Runtime::UI::TargetBubble;

namespace {

struct BubbleWorld {
    BubbleWorld() {
        bubble =
            RectTransform::Create("Bubble", scene.canvasRect)->sceneObject()->AddComponent<TargetBubble>();
        bubble->sceneObject()->SetActive(false);
        a = RectTransform::Create("A", scene.canvasRect, RectDef{.anchoredPosition = {100, 50}});
        b = RectTransform::Create("B", scene.canvasRect, RectDef{.anchoredPosition = {-80, 200}});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }
    float Scale() const { return bubble->transform()->localScale().x; }

    uitest::UiTestScene scene;
    TargetBubble* bubble;
    RectTransform *a, *b;
};

TEST(TargetBubble, MarksAPieceWithAGrowAnimation) {
    BubbleWorld w;
    w.bubble->Follow(w.a);
    EXPECT_TRUE(w.bubble->sceneObject()->activeSelf());
    EXPECT_EQ(w.bubble->Target(), w.a);
    EXPECT_FLOAT_EQ(w.Scale(), 0);
    EXPECT_NEAR(Vec3::Distance(w.bubble->transform()->position(), w.a->position()), 0, 1e-4f);
    w.Frames(15);
    EXPECT_FLOAT_EQ(w.Scale(), 1);
}

TEST(TargetBubble, FollowingTheSamePieceAgainDoesNotReplayTheGrow) {
    BubbleWorld w;
    w.bubble->Follow(w.a);
    w.Frames(6);
    float grown = w.Scale();
    ASSERT_GT(grown, 0.3f);
    w.bubble->Follow(w.a);
    EXPECT_FLOAT_EQ(w.Scale(), grown);
    // 6 + 9 frames make the full 15; a grow restarted by the second Follow would be only 9 frames
    // in and short of full size.
    w.Frames(9);
    EXPECT_FLOAT_EQ(w.Scale(), 1);
}

TEST(TargetBubble, ItMovesOnlyWhenTheMarkedPieceChanges) {
    BubbleWorld w;
    w.bubble->Follow(w.a);
    w.a->SetAnchoredPosition({300, 300});
    w.Frames(3);
    EXPECT_GT(Vec3::Distance(w.bubble->transform()->position(), w.a->position()), 0.1f)
        << "it does not track";
    w.bubble->Follow(w.b);
    EXPECT_NEAR(Vec3::Distance(w.bubble->transform()->position(), w.b->position()), 0, 1e-4f);
    EXPECT_FLOAT_EQ(w.Scale(), 0) << "a new piece grows the bubble again";
}

TEST(TargetBubble, NullShrinksAndThenDeactivates) {
    BubbleWorld w;
    w.bubble->Follow(w.a);
    w.Frames(15);
    w.bubble->Follow(nullptr);
    w.Frames(14);
    EXPECT_TRUE(w.bubble->sceneObject()->activeSelf());
    // One frame before the end OutQuad gives 1 - (1/15) squared, about 0.9956, so the bubble is
    // down to a scale of about 0.0044 yet must still be active.
    EXPECT_NEAR(w.Scale(), 1 - EaseValue(Ease::OutQuad, 14 / 15.0f), 1e-4f);
    w.Frames(1);
    EXPECT_FALSE(w.bubble->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(w.Scale(), 0);
    // Null on a bubble already hidden must not wake it.
    w.bubble->Follow(nullptr);
    EXPECT_FALSE(w.bubble->sceneObject()->activeSelf());
}

TEST(TargetBubble, MarkingAgainDuringTheShrinkKeepsTheBubble) {
    BubbleWorld w;
    w.bubble->Follow(w.a);
    w.Frames(15);
    w.bubble->Follow(nullptr);
    w.Frames(5);
    w.bubble->Follow(w.b);
    // 30 frames outlast the 10 left of the shrink, so a deactivation still pending from it would
    // show up here.
    w.Frames(30);
    EXPECT_TRUE(w.bubble->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(w.Scale(), 1);
}

}  // namespace
