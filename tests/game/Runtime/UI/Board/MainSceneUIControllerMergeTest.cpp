// What the whole board does with pieces: the preview of known results, the reveal through the
// queue, the piece pool, the avoid-area push and the board hints (the merge rules themselves are
// BoardMergeTest's, on the board's parts alone).

#include "engine/tween/Tweens.h"
#include "game/Runtime/UI/Board/MainSceneTestWorld.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"

namespace boardtest {
namespace {

using Highlight = Tolvarin::Core::Enums::ElementHightlightType;

// Calls TryMergeElement and the pool directly for the most part, so no gesture has to be played
// first. The first argument is the piece dropped on, the second the one that was dropped.
class BoardMergeTest : public MainSceneTestWorld {
  protected:
    void SetUp() override { BuildBoard(); }

    // Marks results as already known, then empties the recorder, so later checks see just the
    // commands queued from there on. Needs the recording queue that SetUp builds.
    void Discover(std::initializer_list<int> ids) {
        for (int id : ids) Catalogue().UnlockElementById(id);
        queue->commands.clear();
    }
    std::vector<int> IdsOnBoard() const {
        std::vector<int> ids;
        for (ElementEntity* piece : OnBoard()) ids.push_back(piece->Id());
        return ids;
    }
    std::vector<std::string> Events() const { return analytics.Described(); }
};

TEST_F(BoardMergeTest, AllKnownResultsFlyTheirPreviewsIntoARowAboveTheDroppedPiece) {
    // 15 and 20 are the results of Water and Fire. With both known there is nothing new to make:
    // the merge returns false, both pieces stay and previews are shown instead.
    Discover({15, 20});
    ElementEntity* water = Place(1, {0, 2});
    ElementEntity* fire = Place(2, {1, 2});
    ASSERT_FALSE(controller->TryMergeElement(water, fire));
    ASSERT_EQ(fx->InFlightCount(), 2u);
    // 31 frames are about 0.52 s, just past the flight, while the icons still rest in their slots.
    // Another 31 frames later they are gone.
    Frames(31);  // the flight is 0.5 s
    std::vector<engine::Vec2> landed;
    for (engine::Transform* icon : fx->transform()->children()) landed.push_back(icon->position().xy());
    ASSERT_EQ(landed.size(), 2u);
    // Two slots 0.55 apart, centred on Fire at x = 1: 1 - 0.275 and 1 + 0.275. The row is 0.75
    // above it, 2 + 0.75 = 2.75.
    EXPECT_NEAR(landed[0].x, 1 - 0.275f, 1e-4f);
    EXPECT_NEAR(landed[1].x, 1 + 0.275f, 1e-4f);
    EXPECT_NEAR(landed[0].y, 2.75f, 1e-4f);
    EXPECT_NEAR(landed[1].y, 2.75f, 1e-4f);
    Frames(31);
    EXPECT_EQ(fx->InFlightCount(), 0u);
    EXPECT_EQ(IdsOnBoard(), (std::vector<int>{1, 2}));
}

TEST_F(BoardMergeTest, PreviewSlotsAreCentredOverTheDroppedPiece) {
    // Arguments are the piece's position, the slot's index and the number of slots. The x offset
    // is 0.55 times the index's distance from the middle: with 3 slots, index 0 gives (0 - 1) *
    // 0.55 = -0.55 and index 2 gives 0.55.
    EXPECT_EQ(BoardMerge::PreviewSlot({0, 0}, 0, 1), engine::Vec2(0, 0.75f));
    EXPECT_NEAR(BoardMerge::PreviewSlot({0, 0}, 0, 3).x, -0.55f, 1e-6f);
    EXPECT_NEAR(BoardMerge::PreviewSlot({0, 0}, 2, 3).x, 0.55f, 1e-6f);
}

TEST_F(BoardMergeTest, TheSourcePiecesGoBackTheOneDroppedOnFirst) {
    ElementEntity* earth = Place(3, {-0.5f, 2});
    ElementEntity* water = Place(1, {0.5f, 2});
    ASSERT_TRUE(controller->TryMergeElement(earth, water));
    // The pool hands out the piece freed longest ago, so the order of these two calls shows the
    // order in which the merge gave its pieces back.
    EXPECT_EQ(controller->GetFromPool({0, 0}, 4), earth);
    EXPECT_EQ(controller->GetFromPool({0, 0}, 4), water);
}

TEST_F(BoardMergeTest, TheRevealOfAMergeRunsThroughTheQueueInOrder) {
    ElementEntity* fire = Place(2, {-0.5f, 2});
    ElementEntity* earth = Place(3, {0.5f, 2});
    ASSERT_TRUE(controller->TryMergeElement(fire, earth));
    // Extra parentheses keep the commas of the list from being read as further macro arguments.
    EXPECT_EQ(queue->Described(), (std::vector<std::string>{"unlock 17 #1 @0", "final 17 @999"}))
        << "Lava is a final";
}

// ---- the piece pool

TEST_F(BoardMergeTest, APieceHandedBackIsReusedAtOnceEvenWhileItVanishes) {
    ElementEntity* piece = Place(1, {0, 2});
    controller->ReturnPool(piece);
    // 5 frames are 0.08 s, so the vanish is still running when the piece is taken again.
    Frames(5);  // mid-vanish
    ElementEntity* again = controller->GetFromPool({1, 2}, 2);
    EXPECT_EQ(again, piece);
    Frames(40);  // longer than any vanish
    // A vanish left running would shrink, fade or deactivate the piece in its new use. Waiting 40
    // frames gives it time to show up in one of these checks.
    EXPECT_TRUE(again->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(again->CanvasGroup()->alpha(), 1);
    EXPECT_EQ(again->Id(), 2);
}

TEST_F(BoardMergeTest, AfterClearingTheNextPieceIsTheOldestFreedOne) {
    ElementEntity* first = Place(1, {0, 2});
    Place(2, {1, 2});
    // Clears what placing the pieces may have played, so the list compared below holds the
    // button's sound alone.
    sound->played.clear();
    controller->ClearBtnClick();
    EXPECT_TRUE(OnBoard().empty());
    EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, float>>{{"CLICK_BUTTON", 1.0f}}));
    // Two pieces were freed; getting `first` and not the second shows that clearing frees them in
    // the order they were placed.
    EXPECT_EQ(controller->GetFromPool({0, 0}, 3), first);
}

TEST_F(BoardMergeTest, HandingBackAPieceNotOnTheBoardDoesNothing) {
    ElementEntity* piece = Place(1, {0, 2});
    controller->ReturnPool(piece);
    controller->ReturnPool(piece);
    // If the second return counted, the same piece would be in the pool twice and could be handed
    // out for two places on the board.
    EXPECT_EQ(controller->Pieces().FreeCount(), 1u);
}

TEST_F(BoardMergeTest, EveryPiecePutOnTheBoardPlaysOneHaptic) {
    int before = haptics->mediumImpacts;
    ElementEntity* earth = Place(3, {-0.5f, 2});
    ElementEntity* water = Place(1, {0.5f, 2});
    controller->TryMergeElement(earth, water);
    // Two for the pieces placed and one for the piece the merge puts on the board.
    EXPECT_EQ(haptics->mediumImpacts, before + 3);
}

// ---- avoid areas push pieces out

TEST_F(BoardMergeTest, ANewAvoidAreaPushesThePiecesUnderItOneUnitTowardsTheCentre) {
    ElementEntity* under = Place(1, {2, 2});
    ElementEntity* centre = Place(2, {0, 2});
    ElementEntity* clear = Place(3, {-2, 4});
    // Covers x from -0.25 to 2.75 and y from 1.75 to 2.25: the pieces at (2, 2) and (0, 2) are
    // inside, the one at (-2, 4) is not.
    avoid->Add(engine::Rect{-0.25f, 1.75f, 3, 0.5f});  // over the first two
    Frames(4);
    EXPECT_GT(At(under).x, 1.0f);
    EXPECT_LT(At(under).x, 2.0f) << "still moving";
    Frames(6);
    // One unit from (2, 2) towards (0, 2) gives (1, 2). That point is still under the area, so the
    // push is a single step and not repeated until the piece is clear.
    EXPECT_NEAR(At(under).x, 1.0f, 1e-4f);
    EXPECT_NEAR(At(under).y, 2.0f, 1e-4f);
    EXPECT_EQ(At(centre), engine::Vec2(0, 2)) << "a piece at the centre has no way to go";
    EXPECT_EQ(At(clear), engine::Vec2(-2, 4));
    avoid->Remove(engine::Rect{-0.25f, 1.75f, 3, 0.5f});
    Frames(10);
    EXPECT_NEAR(At(under).x, 1.0f, 1e-4f) << "a removal moves nothing back";
}

// ---- board hints

TEST_F(BoardMergeTest, ARecipeOfOneIdLaysOutTwoHighlightedPiecesMirroredAboutASpotNearTheCentre) {
    // Predicts the random layout by making the same draws from the same seed, then seeds again for
    // the real call. The order matters: first the direction, then the middle. Changing the order
    // or number of draws in HintByRecipe makes this test fail even if the layout is still valid.
    engine::Random::InitState(42);
    engine::Vec2 direction = GameUtils::RandomizeOnCircle();
    engine::Vec2 middle = kBoardCentre + engine::Random::InsideUnitCircle() * 0.5f;
    engine::Random::InitState(42);
    controller->HintByRecipe({3}, Highlight::Hint);
    // A recipe with one id means the element with itself, so two pieces of it are laid out.
    ASSERT_EQ(IdsOnBoard(), (std::vector<int>{3, 3}));
    ElementEntity* a = OnBoard()[0];
    ElementEntity* b = OnBoard()[1];
    EXPECT_NEAR(engine::Vec2::Distance(At(a), middle - direction), 0, 1e-4f);
    EXPECT_NEAR(engine::Vec2::Distance(At(b), middle + direction), 0, 1e-4f);
    // The direction has length 1 and the pieces lie on opposite sides of the middle, so they are 2
    // units apart.
    EXPECT_NEAR(engine::Vec2::Distance(At(a), At(b)), 2.0f, 1e-4f);
    EXPECT_LE(engine::Vec2::Distance(middle, kBoardCentre), 0.5f);
    EXPECT_EQ(a->HightlightType(), Highlight::Hint);
    EXPECT_EQ(b->HightlightType(), Highlight::Hint);
}

TEST_F(BoardMergeTest, APlainPieceAlreadyOnTheBoardJumpsToItsSpotInsteadOfANewOne) {
    ElementEntity* water = Place(1, {2, 4});
    ElementEntity* hinted = Place(2, {-2, 0});
    // The highlight marks this Fire as belonging to an earlier hint, so the new one must not take
    // it away.
    hinted->Highlight(Highlight::Hint);
    controller->HintByRecipe({1, 2}, Highlight::Formula);
    ASSERT_EQ(OnBoard().size(), 3u) << "the highlighted Fire is skipped, so a new one comes";
    // KillAll returns how many tweens it stopped. Zero means the piece was set down directly, its
    // appear animation having finished in Place.
    EXPECT_EQ(engine::Tweens::KillAll(water->transform()), 0) << "moved at once, no tween";
    EXPECT_NE(At(water), engine::Vec2(2, 4));
    EXPECT_EQ(water->HightlightType(), Highlight::Formula);
    EXPECT_EQ(OnBoard()[2]->Id(), 2);
    EXPECT_EQ(OnBoard()[2]->HightlightType(), Highlight::Formula);
    EXPECT_NEAR(engine::Vec2::Distance(At(water), At(OnBoard()[2])), 2.0f, 1e-4f);
    EXPECT_EQ(hinted->HightlightType(), Highlight::Hint);
    // The merge of the two laid-out pieces is logged as a formula.
    ASSERT_TRUE(controller->TryMergeElement(water, OnBoard()[2]));
    // The logged item type follows from the Formula highlight the two pieces carry. The merge can
    // find more than one element, so the first event is the one checked.
    EXPECT_EQ(Events().front(), "Found_element name=Steam item_type=formula");
}

TEST_F(BoardMergeTest, AHintLaysOutTheRecipeOfSomethingMakeableNow) {
    ASSERT_TRUE(controller->TryHint());
    ASSERT_EQ(OnBoard().size(), 2u);
    const Tolvarin::Runtime::DataAssets::IdSet* results = nullptr;
    // Which recipe is picked is left to chance, so the test asks the catalogue whether the two
    // pieces can merge instead of naming ids.
    EXPECT_TRUE(Catalogue().CanMerge(results, {OnBoard()[0]->Id(), OnBoard()[1]->Id()}));
    EXPECT_TRUE(OnBoard()[0]->IsHighlight());
}

TEST_F(BoardMergeTest, WithNothingLeftToMakeAHintChangesNothing) {
    // Once all elements are unlocked no recipe leads to something new, so the call returns false
    // before any piece is laid out.
    for (int id : Catalogue().GetAllId()) Catalogue().UnlockElementById(id);
    EXPECT_FALSE(controller->TryHint());
    EXPECT_TRUE(OnBoard().empty());
}

}  // namespace
}  // namespace boardtest
