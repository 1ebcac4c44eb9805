// The tap tracker's memory of what a tap series pressed.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/FingerInteract.h"

namespace {

using Tolvarin::Runtime::UI::ElementCard;
using Tolvarin::Runtime::UI::ElementEntity;
using Tolvarin::Runtime::UI::FingerInteract;
using Type = FingerInteract::ClickedType;

// Feeds the tracker presses by hand, with no board or pointer involved, and reads back which kind
// of element the series counts for. Two cards are needed because the tracker has to tell one card
// from another, not just a card from a piece.
class FingerInteractTest : public ::testing::Test {
  protected:
    FingerInteractTest() {
        card = engine::RectTransform::Create("Card", scene.canvasRect)
                   ->sceneObject()
                   ->AddComponent<ElementCard>();
        other = engine::RectTransform::Create("Other", scene.canvasRect)
                    ->sceneObject()
                    ->AddComponent<ElementCard>();
        piece = engine::RectTransform::Create("Piece", scene.canvasRect)
                    ->sceneObject()
                    ->AddComponent<ElementEntity>();
    }
    // One press as the board records it: the piece, then the card it picked (either may be null).
    void Press(ElementEntity* e, ElementCard* c) {
        // The piece is set before the card, and both setters run on each press, so a press on a
        // card also records a null piece and the other way round. The tests depend on these null
        // entries.
        finger.SetEntityClicked(e);
        finger.SetCardClicked(c);
    }
    // Drops the id and the call's return value. `type` starts as None, so a call that leaves it
    // alone reads as "not one element".
    Type One() {
        int id = 0;
        Type type = Type::None;
        finger.IsOneElementClicked(id, type);
        return type;
    }

    uitest::UiTestScene scene;
    FingerInteract finger;
    ElementCard* card = nullptr;
    ElementCard* other = nullptr;
    ElementEntity* piece = nullptr;
};

TEST_F(FingerInteractTest, TheSameElementAgainKeepsItAndAnotherForgetsBoth) {
    // Two presses on the same card still count as one element; the press on `other` then breaks
    // the series.
    Press(nullptr, card);
    Press(nullptr, card);
    EXPECT_EQ(One(), Type::Card);
    Press(nullptr, other);
    EXPECT_EQ(One(), Type::None);
    Press(piece, nullptr);
    Press(piece, nullptr);
    EXPECT_EQ(One(), Type::Entity);
    Press(nullptr, card);
    EXPECT_EQ(One(), Type::None) << "the piece's presses left an empty card entry beside it";
    Press(nullptr, card);
    EXPECT_EQ(One(), Type::Card);
}

TEST_F(FingerInteractTest, APressOnNothingNeverCounts) {
    Press(nullptr, nullptr);
    EXPECT_EQ(One(), Type::None);
    Press(nullptr, card);
    EXPECT_EQ(One(), Type::None) << "the empty entry and the card make two";
    // After the reset a single press on the card is enough for Card, so the None just before came
    // from the leftover empty entry and not from too few presses.
    finger.ResetClickCount();
    Press(nullptr, card);
    EXPECT_EQ(One(), Type::Card);
    finger.OnMouseDrag();
    EXPECT_EQ(One(), Type::None);
    EXPECT_EQ(finger.ClickCount(), 0);
}

}  // namespace
