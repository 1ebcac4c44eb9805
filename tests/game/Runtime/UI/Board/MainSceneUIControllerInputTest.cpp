// The board's input machine, gesture by gesture, through the real pointer and event system.

#include "game/Runtime/UI/Board/MainSceneTestWorld.h"

namespace boardtest {
namespace {

// Uses the recording queue, so tests can check that a gesture queued nothing. The gestures pass
// through raycasts and events, which means the card list and the board compete for each drag as
// they do in the game.
class BoardInputTest : public MainSceneTestWorld {
  protected:
    void SetUp() override { BuildBoard(); }
};

TEST_F(BoardInputTest, ASidewaysDragOnACardScrollsTheListAndPullsNothing) {
    Press(kWaterCard);
    // The start is 0.3 across and 0.05 up, a slope of about 0.17. That is under the list's limit
    // of one half, so the list takes the drag.
    MoveTo(kWaterCard + engine::Vec2{0.3f, 0.05f});
    Hold(kWaterCard + engine::Vec2{0.6f, 0.05f}, 3);
    EXPECT_TRUE(scroll->IsScrolling());
    EXPECT_TRUE(OnBoard().empty());
    EXPECT_EQ(controller->Target(), nullptr);
    Release(kWaterCard + engine::Vec2{0.6f, 0.05f});
    EXPECT_FALSE(scroll->IsScrolling());
}

TEST_F(BoardInputTest, ASteepDragOnACardPullsAPieceOutUnderTheFingerOnTheFirstDragStep) {
    Press(kWaterCard);
    // Six times as high as wide, far over the list's limit, so the list refuses the drag and the
    // board may pull a piece out.
    engine::Vec2 first = kWaterCard + engine::Vec2{0.05f, 0.3f};
    MoveTo(first);  // the drag begins
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::Drag);
    // Entering Drag and creating the piece are separate steps: the frame that begins the drag
    // makes nothing, and the next movement brings the piece.
    EXPECT_TRUE(OnBoard().empty());
    MoveTo(first + engine::Vec2{0, 0.1f});  // the first drag step
    ASSERT_EQ(OnBoard().size(), 1u);
    ElementEntity* piece = OnBoard()[0];
    EXPECT_EQ(piece->Id(), 1);
    EXPECT_EQ(controller->Target(), piece);
    EXPECT_LT(engine::Vec2::Distance(At(piece), first + engine::Vec2(0, 0.1f)), 1e-5f);
    EXPECT_FALSE(scroll->IsScrolling());
    EXPECT_EQ(haptics->mediumImpacts, 2) << "one for the piece put on the board, one for the selection";

    // It follows the finger and stays where it is dropped on the board.
    MoveTo(kBoardCentre);
    Release(kBoardCentre);
    // An exact comparison is possible because (0, 2) maps to whole pixels and back without
    // rounding.
    EXPECT_EQ(At(piece), kBoardCentre);
    EXPECT_EQ(controller->Target(), nullptr);
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::None);
}

TEST_F(BoardInputTest, ASlowDragStillMovesThePiece) {
    // Each frame moves less than the drag step; the reference point waits until the moves add up.
    ElementEntity* piece = Place(1, kBoardCentre);
    Press(kBoardCentre);
    MoveTo(kBoardCentre + engine::Vec2{0.2f, 0});   // Hold -> Drag
    MoveTo(kBoardCentre + engine::Vec2{0.25f, 0});  // the first step moves it here
    float x = 0.25f;
    // Eight moves of 0.004 add up to 0.032, ending at 0.282. With a step of 0.01 the piece catches
    // up on the third move (0.012 gathered, x = 0.262) and on the sixth (0.274), leaving it 0.008
    // behind. If the reference point followed each small move, the sum would start over every
    // frame and the piece would stay at 0.25.
    for (int i = 0; i < 8; ++i) MoveTo(kBoardCentre + engine::Vec2{x += 0.004f, 0});
    EXPECT_NEAR(At(piece).x, kBoardCentre.x + x, 0.0101f) << "slow moves are followed, 0.01 units at a time";
    EXPECT_GT(At(piece).x, kBoardCentre.x + 0.26f);
    Release(kBoardCentre + engine::Vec2{x, 0});
}

TEST_F(BoardInputTest, MovingADragStartOrLessIsATapThatMovesNothing) {
    ElementEntity* piece = Place(1, kBoardCentre);
    Press(kBoardCentre);
    // 0.09 units is still a tap, while the 0.2 units of the slow drag test is enough to begin a
    // drag.
    MoveTo(kBoardCentre + engine::Vec2{0.09f, 0});
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::Hold);
    EXPECT_EQ(controller->Target(), piece) << "the press picked it";
    Release(kBoardCentre + engine::Vec2{0.09f, 0});
    EXPECT_EQ(At(piece), kBoardCentre);
    EXPECT_EQ(controller->Target(), nullptr);
    // Also shows that one tap makes no copy.
    EXPECT_EQ(OnBoard().size(), 1u);
}

TEST_F(BoardInputTest, HoldingASecondOnAPieceOpensItsInfoAndTheReleaseDoesNothingMore) {
    ElementEntity* piece = Place(15, kBoardCentre);
    Press(kBoardCentre);
    // The press is a frame too, so 59 frames have passed: 59 / 60 = 0.98 s. The offset of 0.05
    // stays below the distance that begins a drag, so the finger may tremble without losing the
    // long press.
    Hold(kBoardCentre + engine::Vec2{0.05f, 0}, 58);
    EXPECT_FALSE(info->sceneObject()->activeSelf()) << "0.98 s is not yet a long press";
    // Two more frames make 61, just over a second.
    Hold(kBoardCentre + engine::Vec2{0.05f, 0}, 2);
    ASSERT_TRUE(info->sceneObject()->activeSelf());
    EXPECT_EQ(info->elementNameTxt->text(), "Steam");
    // Opening the info ends the gesture while the finger is still down. The release that follows
    // is half a unit away, far enough for a drag, and must not move the piece.
    EXPECT_EQ(controller->Target(), nullptr);
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::None);
    Release(kBoardCentre + engine::Vec2{0.5f, 0});
    EXPECT_EQ(At(piece), kBoardCentre);
    EXPECT_EQ(OnBoard().size(), 1u);
}

TEST_F(BoardInputTest, ALongPressOnACardOpensTheCardsInfo) {
    Press(kFireCard);
    Hold(kFireCard, 60);
    ASSERT_TRUE(info->sceneObject()->activeSelf());
    EXPECT_EQ(info->elementNameTxt->text(), "Fire");
    Release(kFireCard);
    // The release after the long press pulls no piece from the card.
    EXPECT_TRUE(OnBoard().empty());
}

struct TapSeries {
    // `pressFrames` counts the frames with the finger down and `gapFrames` those with it up
    // between the taps; `copies` is the number of pieces expected on the board afterwards.
    const char* name;
    engine::Vec2 first, second;
    int pressFrames, gapFrames;
    size_t copies;
};

class DoubleTapTest : public BoardInputTest, public ::testing::WithParamInterface<TapSeries> {};

TEST_P(DoubleTapTest, CopiesOnlyWhenOneElementIsTappedTwiceQuickly) {
    const TapSeries& s = GetParam();
    Press(s.first);
    // One less, because Press already ran the first frame of the tap. In the same way the Release
    // frame is the first of the gap.
    Hold(s.first, s.pressFrames - 1);
    Release(s.first);
    Frames(s.gapFrames - 1);
    Press(s.second);
    Hold(s.second, s.pressFrames - 1);
    Release(s.second);
    EXPECT_EQ(OnBoard().size(), s.copies);
    // With no copies this loop does nothing, and the size check above carries the test. The id is
    // 1 because the one case that makes a copy taps the Water card.
    for (ElementEntity* copy : OnBoard()) {
        EXPECT_EQ(copy->Id(), 1);
        EXPECT_LE(engine::Vec2::Distance(At(copy), kBoardCentre), 2.0f);
    }
}

// 18 frames are 0.3 s and 26 are 0.43 s. Each failing case changes one thing from the first: the
// second card, the press length or the gap. A limit changed within that range would go unnoticed
// here.
INSTANTIATE_TEST_SUITE_P(Taps, DoubleTapTest,
                         ::testing::Values(TapSeries{"SameCardQuickly", kWaterCard, kWaterCard, 18, 18, 1},
                                           TapSeries{"TwoDifferentCards", kWaterCard, kFireCard, 18, 18, 0},
                                           TapSeries{"PressesTooLong", kWaterCard, kWaterCard, 26, 18, 0},
                                           TapSeries{"GapTooLong", kWaterCard, kWaterCard, 18, 26, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardInputTest, ADoubleTapOnAPieceCopiesItUpAndRightOfIt) {
    ElementEntity* piece = Place(2, kBoardCentre);
    // Each tap is 6 frames down and 6 up, 0.1 s each, well inside the limits of a quick double
    // tap.
    for (int tap = 0; tap < 2; ++tap) {
        Press(kBoardCentre);
        Hold(kBoardCentre, 5);
        Release(kBoardCentre);
        Frames(5);
    }
    ASSERT_EQ(OnBoard().size(), 2u);
    // The board lists pieces in the order they came, so the copy is the second.
    ElementEntity* copy = OnBoard()[1];
    EXPECT_NE(copy, piece);
    EXPECT_EQ(copy->Id(), 2);
    EXPECT_NEAR(At(copy).x, kBoardCentre.x + 0.15f, 1e-5f);
    EXPECT_NEAR(At(copy).y, kBoardCentre.y + 0.15f, 1e-5f);
}

struct DropCase {
    const char* name;
    float distance;  // from the Water piece, to the right
    bool merged;
};

class DropReachTest : public BoardInputTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropReachTest, MergesOnlyWithAPieceStrictlyWithinReach) {
    const DropCase& c = GetParam();
    ElementEntity* lower = Place(1, kBoardCentre);
    // Both Water pieces lie on the same point, so distance can't choose between them and the
    // drawing order has to.
    ElementEntity* upper = Place(1, kBoardCentre);  // drawn on top of the first
    ElementEntity* fire = Place(2, {-2, 0});
    engine::Vec2 drop = kBoardCentre + engine::Vec2{c.distance, 0};
    // The start (-2, 0) is inside the board but about 2.8 units from the Water pieces, so nothing
    // is in reach until the end of the drag.
    DragTo(At(fire), drop);
    if (c.merged) {
        EXPECT_FALSE(controller->Pieces().IsOnBoard(fire));
        EXPECT_FALSE(controller->Pieces().IsOnBoard(upper)) << "the topmost piece in reach is the one merged";
        EXPECT_TRUE(controller->Pieces().IsOnBoard(lower));
        // Five elements are unlocked at the start of this catalogue. Water and Fire make two more,
        // giving 7.
        EXPECT_EQ(Catalogue().UnlockedIds().size(), 7u) << "Steam and Mist";
    } else {
        EXPECT_TRUE(controller->Pieces().IsOnBoard(fire));
        EXPECT_EQ(At(fire), drop);
        EXPECT_EQ(Catalogue().UnlockedIds().size(), 5u);
        EXPECT_TRUE(queue->commands.empty());
    }
}

// The reach is 0.5 units, 32 pixels, and not inclusive: 31 / 64 = 0.484375 merges, while 32 / 64
// lies on the limit and doesn't. Both values are exact in binary, so rounding can't tip the second
// case.
INSTANTIATE_TEST_SUITE_P(Reach, DropReachTest,
                         ::testing::Values(DropCase{"JustInside", 0.484375f, true},  // 31 px
                                           DropCase{"ExactlyTheReach", 0.5f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardInputTest, AFailedDropOnAPieceKeepsThePieceShakesItAndBuzzes) {
    Place(1, kBoardCentre);
    // Water and Air have no recipe, and the drop at 0.2 is well within reach, so what fails is the
    // merge and not the search for a target.
    ElementEntity* air = Place(4, {-2, 0});
    // Read after both pieces are placed, since placing plays haptics of its own.
    int before = haptics->mediumImpacts;
    DragTo(At(air), kBoardCentre + engine::Vec2{0.2f, 0});
    EXPECT_TRUE(controller->Pieces().IsOnBoard(air));
    // The shake moves the `visual` child, so the piece's own position stays where it was dropped.
    // After 30 frames the child has to be back at zero exactly, or repeated shakes would shift the
    // picture.
    EXPECT_NE(air->visual->localPosition(), engine::Vec3{}) << "shaking";
    EXPECT_EQ(haptics->mediumImpacts, before + 2) << "the selection and the failed drop";
    Frames(30);
    EXPECT_EQ(air->visual->localPosition(), engine::Vec3{});
}

struct VanishCase {
    // `avoidArea` tells the test to add an avoid area before the piece is placed.
    const char* name;
    engine::Vec2 drop;
    bool avoidArea;
};

class VanishTest : public BoardInputTest, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(VanishTest, APieceDroppedOffTheBoardVanishes) {
    const VanishCase& c = GetParam();
    // The rectangle is a corner and a size, so it covers 0.5 to 2.5 on both axes. The drag starts
    // at x = 0, outside it, and the piece isn't under the area before it is dropped.
    if (c.avoidArea) avoid->Add(engine::Rect{0.5f, 0.5f, 2, 2});  // covers (1.5, 1.5)
    ElementEntity* piece = Place(1, kBoardCentre);
    DragTo(kBoardCentre, c.drop);
    // Two stages: the piece leaves the board's list at once, while its object stays active until
    // the vanish animation is over.
    EXPECT_FALSE(controller->Pieces().IsOnBoard(piece));
    Frames(30);
    EXPECT_FALSE(piece->sceneObject()->activeSelf()) << "its vanish deactivated it";
}

// The right edge is at x = 3 and the bottom at y = -1. (0, -1.5) lies between the board and the
// card list, so it is outside both. (1.5, 1.5) is well inside the board, which leaves the avoid
// area as the reason for vanishing.
INSTANTIATE_TEST_SUITE_P(
    Drops, VanishTest,
    ::testing::Values(VanishCase{"PastTheRightEdge", {3.0f, 2}, false},  // xMax is outside
                      VanishCase{"BelowTheBoard", {0, -1.5f}, false},
                      VanishCase{"OnAnAvoidArea", {1.5f, 1.5f}, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardInputTest, APopupOpeningMidDragTakesTheHeldPieceAndEndsTheGesture) {
    ElementEntity* piece = Place(1, kBoardCentre);
    Press(kBoardCentre);
    MoveTo(kBoardCentre + engine::Vec2{0.5f, 0});
    // The first move begins the drag and this one carries the piece to x = 1, the position checked
    // at the end.
    MoveTo(kBoardCentre + engine::Vec2{1, 0});
    ASSERT_EQ(controller->CurrentInteractMode(), Mode::Drag);
    info->ShowWithID(1);
    // The board reacts in its next frame: the target is let go and the piece handed back, though
    // the finger is still down.
    MoveTo(kBoardCentre + engine::Vec2{1.5f, 0});
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::None);
    EXPECT_EQ(controller->Target(), nullptr);
    EXPECT_FALSE(controller->Pieces().IsOnBoard(piece));
    MoveTo(kBoardCentre + engine::Vec2{2, 0});
    // Vec2 is written with parentheses because the macro would split its arguments at a comma
    // inside braces.
    EXPECT_EQ(At(piece), kBoardCentre + engine::Vec2(1, 0)) << "no input while the popup is open";
}

TEST_F(BoardInputTest, AFramePressingAgainDuringAGestureIsSkippedWhole) {
    ElementEntity* piece = Place(1, kBoardCentre);
    Press(kBoardCentre);
    MoveTo(kBoardCentre + engine::Vec2{0.5f, 0});
    // A release and a new press between two frames: the frame sees a press while the gesture is
    // under way, so neither is taken and the drag goes on.
    engine::Input::InjectPointer(Screen(kBoardCentre + engine::Vec2{0.5f, 0}), false);
    // Both injections happen before the frame runs, so the frame sees the finger down, newly
    // pressed, at another point than the drag's.
    engine::Input::InjectPointer(Screen(kBoardCentre), true);
    scene.Frame();
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::Drag);
    EXPECT_EQ(controller->Target(), piece);
    // The old drag still holds the piece, so it follows to x = 1 and the release ends the gesture
    // normally.
    MoveTo(kBoardCentre + engine::Vec2{1, 0});
    Release(kBoardCentre + engine::Vec2{1, 0});
    EXPECT_EQ(At(piece), kBoardCentre + engine::Vec2(1, 0));
    EXPECT_EQ(controller->CurrentInteractMode(), Mode::None);
}

TEST_F(BoardInputTest, TheBubbleMarksTheTopmostPieceInReachWhileDragging) {
    ElementEntity* water = Place(1, kBoardCentre);
    ElementEntity* fire = Place(2, {-2, 0});
    Press(At(fire));
    MoveTo(kBoardCentre + engine::Vec2{-1, 0});
    // 0.3 units from the Water piece, within the reach of 0.5.
    MoveTo(kBoardCentre + engine::Vec2{-0.3f, 0});
    EXPECT_EQ(bubble->Target(), water->transform());
    EXPECT_TRUE(bubble->sceneObject()->activeSelf());
    MoveTo(kBoardCentre + engine::Vec2{-1, 0});
    // One unit away, the bubble lets go. The held piece is right under the finger here, so it must
    // be left out when a target is looked for.
    EXPECT_EQ(bubble->Target(), nullptr);
    Release(kBoardCentre + engine::Vec2{-1, 0});
}

// ---- the tutorial narrows the input

TEST_F(BoardInputTest, InTutorialStepOneOnlyTheFirstCardCanBePicked) {
    // Goes before the drags, because the board starts to ask the tutorial once it is connected.
    AddTutorial();
    ASSERT_EQ(tutorial->CurrentStep(), Step::BaseTut_1) << "a fresh catalogue starts the tutorial";
    // The drag is steep, so the list would not take it. The empty board is therefore the
    // tutorial's doing and not a scroll.
    DragTo(kFireCard + engine::Vec2{0, 0}, kBoardCentre);
    EXPECT_TRUE(OnBoard().empty()) << "card 2 is refused";
    DragTo(kWaterCard, kBoardCentre + engine::Vec2{1, 1});
    ASSERT_EQ(OnBoard().size(), 1u);
    // The finger let go at (1, 3), the piece is at (-2, 4).
    EXPECT_EQ(At(OnBoard()[0]), kEnd1) << "any drop lands on the step's slot";
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_2) << "the drop ended step 1";
}

TEST_F(BoardInputTest, InTutorialStepsOneAndTwoPiecesCannotBePicked) {
    AddTutorial()->StartStep2();
    ElementEntity* piece = Place(1, kBoardCentre);
    // On a free board this drag would move the piece one unit to the right.
    DragTo(kBoardCentre, kBoardCentre + engine::Vec2{1, 0});
    EXPECT_EQ(At(piece), kBoardCentre);
    // In step 2 it is the second card that may be pulled, and it lands on End2 instead of (-1, 3).
    // Index 1 below is this piece, since the Water piece was placed first.
    DragTo(kFireCard, kBoardCentre + engine::Vec2{-1, 1});
    ASSERT_EQ(OnBoard().size(), 2u);
    EXPECT_EQ(At(OnBoard()[1]), kEnd2);
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_3) << "the drop ended step 2";
}

TEST_F(BoardInputTest, InTutorialStepThreeADropThatDoesNotMergeGoesBackToItsSlot) {
    AddTutorial()->StartStep3();
    DragTo(kWaterCard, kBoardCentre);
    EXPECT_TRUE(OnBoard().empty()) << "no card in step 3";
    ElementEntity* water = Place(1, kEnd1);
    // Air stands about 2.8 units from the drop point, out of reach, so the drop finds no piece to
    // merge with.
    Place(4, kEnd2);
    DragTo(At(water), kBoardCentre);
    // Checked with no further frame after the release, so the return to the slot is immediate.
    EXPECT_EQ(At(water), kEnd1);
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_3);
}

TEST_F(BoardInputTest, InTutorialStepThreeAMergeEndsTheStep) {
    AddTutorial()->StartStep3();
    ElementEntity* water = Place(1, kEnd1);
    ElementEntity* fire = Place(2, kEnd2);
    DragTo(At(fire), At(water));
    // Without a reveal popup to wait for, the merge phase follows at once.
    EXPECT_EQ(tutorial->CurrentStep(), Step::MergeTut);
}

TEST_F(BoardInputTest, InTheMergeTutorialEveryDropOnAPieceQueuesTheMergeCounter) {
    AddTutorial()->StartStep5();
    Place(1, kBoardCentre);
    ElementEntity* air = Place(4, {-2, 0});
    // The merge fails and the counter is still queued. The whole list is compared, so a failed
    // drop may queue nothing besides it.
    DragTo(At(air), kBoardCentre);  // no recipe
    EXPECT_EQ(queue->Described(), std::vector<std::string>{"merge-count @1100"});
}

TEST_F(BoardInputTest, NoCopyIsMadeInTheGuidedTutorialSteps) {
    AddTutorial()->StartStep2();
    // The same rhythm as the double tap that copies a piece, on the card step 2 allows to be
    // pulled. What is refused is the copying, not the card.
    for (int tap = 0; tap < 2; ++tap) {
        Press(kFireCard);
        Hold(kFireCard, 5);
        Release(kFireCard);
        Frames(5);
    }
    EXPECT_TRUE(OnBoard().empty());
}

}  // namespace
}  // namespace boardtest
