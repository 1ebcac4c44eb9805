// The hint popup and the hint button: spending a hint (the board lays its recipe out), the free
// hints, the views of the stock and the timer, and the MREC request that every opening pairs with
// one undo.

#include <gtest/gtest.h>

#include <string>

#include "game/Runtime/UI/UIHandlers/HintTestWorld.h"

namespace hinttest {
namespace {

class HintPopupTest : public HintTestWorld {
  protected:
    void SetUp() override {
        BuildBoard();
        BuildFlyer();
        BuildHintPopup();
    }
    // Steps two frames after TurnOn, so work the opening leaves to the next frames is done before
    // a test looks.
    void Open() {
        hintPopup->TurnOn();
        Frames(2);
    }
    bool IsOpen() const { return hintPopup->sceneObject()->activeSelf(); }
    // The depth of the manager's stack: an opening adds one entry and a matching undo removes it,
    // so 0 means that nothing is outstanding.
    size_t MrecRequests() const { return ads->mrecDataStack().size(); }
    // With these elements unlocked the board has no undiscovered result left to hint at, which
    // makes the third UseCase refuse.
    void DiscoverEverything() {
        for (int id : {15, 16, 17, 18, 19, 20, 21, 22, 23}) Catalogue().UnlockElementById(id);
    }
};

// The closes flag stands for success as a whole: the event, the click sound, the laid-out pieces
// and the returned MREC request are all expected to follow it.
struct UseCase {
    const char* name;
    int hints;
    bool makeable;
    int countAfter;
    bool closes;
};

class UseButtonTable : public HintPopupTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UseButtonTable, SpendsAHintOnlyWhenOneIsOwnedAndTheBoardHasARecipeToLayOut) {
    const UseCase& c = GetParam();
    hints->SetHintCount(c.hints);
    if (!c.makeable) DiscoverEverything();
    Open();
    ASSERT_EQ(MrecRequests(), 1u) << "the opening asked for the MREC";
    // Taken after the opening and before the click, so the difference is what the hint itself laid
    // out.
    const size_t piecesBefore = OnBoard().size();
    hintPopup->UseBtnClick();
    Seconds(0.5f);

    EXPECT_EQ(hints->HintCount(), c.countAfter);
    EXPECT_EQ(IsOpen(), !c.closes);
    EXPECT_EQ(Sent("hint_used"), c.closes ? 1 : 0);
    EXPECT_EQ(Played("CLICK_BUTTON"), c.closes ? 1 : 0);
    EXPECT_EQ(OnBoard().size(), piecesBefore + (c.closes ? 2u : 0u)) << "the recipe's two pieces";
    // Covers the pieces already on the board too, not only the two new ones. With an empty board
    // it checks nothing.
    for (ElementEntity* piece : OnBoard()) EXPECT_TRUE(piece->IsHighlight());
    EXPECT_EQ(MrecRequests(), c.closes ? 0u : 1u);
    // A refused use leaves the popup open with its request still on the stack, so it is closed by
    // hand to show that the request comes back then.
    if (!c.closes) {
        hintPopup->CloseBtnClick();
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(MrecRequests(), 0u) << "the close gave the MREC request back";
    }
}

// The two refusals have different causes: NoHint has a recipe but no stock, NothingLeftToHint has
// three hints but no recipe. Only the middle row spends, taking 3 to 2.
INSTANTIATE_TEST_SUITE_P(Cases, UseButtonTable,
                         ::testing::Values(UseCase{"NoHint", 0, true, 0, false},
                                           UseCase{"HintAndRecipe", 3, true, 2, true},
                                           UseCase{"NothingLeftToHint", 3, false, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintPopupTest, EachOpeningPairsWithOneUndoHoweverItCloses) {
    hints->SetHintCount(5);
    Open();
    hintPopup->TurnOff();
    hintPopup->TurnOff();  // a second close while fading gives nothing more back
    Seconds(0.5f);
    EXPECT_EQ(MrecRequests(), 0u);
    // Puts one entry on the stack from outside. The next opening makes two, and the close after
    // the hint is used must take back only one.
    ads->HideMrec();  // another popup's state below
    Open();
    hintPopup->UseBtnClick();
    Seconds(0.5f);
    EXPECT_EQ(MrecRequests(), 1u) << "only the popup's own request was undone";
    Open();
    // The stack holds two entries again at this point. No frame is stepped before the check, so
    // the popup must give its request back as it is disabled.
    scene.canvasRect->sceneObject()->SetActive(false);  // switched off with the whole UI, no TurnOff
    EXPECT_EQ(MrecRequests(), 1u);
}

TEST_F(HintPopupTest, TheFreeHintsAddTwoAndFlyFromTheOwnedLine) {
    hints->SetHintCount(1);
    // At zero the free hints are ready to be taken. GetFree then adds two to the one owned, making
    // 3.
    hints->SetTimeToFree(0);
    Open();
    hintPopup->GetFree();
    EXPECT_EQ(hints->HintCount(), 3);
    EXPECT_EQ(Sent("hint_get_free"), 1);
    EXPECT_EQ(flyer->content->text(), "You get 2");
    EXPECT_EQ(flyer->canvasGroup->alpha(), 1);
    // Compared before any frame passes, while the flyer still stands at its start.
    EXPECT_EQ(flyer->canvasGroup->transform()->position(), hintPopup->receiveFxStartPos->position());
    EXPECT_TRUE(IsOpen()) << "the popup stays open";
    EXPECT_EQ(hintPopup->ownedTxt->text(), "Owned: 3");
    EXPECT_TRUE(Active(hintPopup->timerMask)) << "the timer starts again";
}

TEST_F(HintPopupTest, ARewardThatCannotBeShownAddsNothing) {
    hints->SetHintCount(1);
    Open();
    hintPopup->GetByReward();  // the manager has no network: refused
    Seconds(1);
    EXPECT_EQ(hints->HintCount(), 1);
    EXPECT_EQ(Sent("hint_watch_ads"), 0);
    // The click sounds even though the reward is refused, so the sound alone says nothing about
    // success.
    EXPECT_EQ(Played("CLICK_BUTTON"), 1);
}

TEST_F(HintPopupTest, TheOfferTextsNameTwoHintsEveryFiveMinutes) {
    Open();
    EXPECT_EQ(hintPopup->freeRewardTxt->text(), "2 hints");
    EXPECT_EQ(hintPopup->adsRewardTxt->text(), "2 hints");
    EXPECT_EQ(hintPopup->freeDesTxt->text(), "every 5 minutes");
}

// One timer value in seconds with what the popup should show for it. The button's badge and icon
// are not listed, as the test derives them from timeToFree being zero or not.
struct TimerCase {
    int timeToFree;
    bool mask;
    const char* text;
    bool freeButton;
};

class TimerViewTable : public HintPopupTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerViewTable, ThePopupAndTheButtonShowTheTimerOrTheFreeHints) {
    const TimerCase& c = GetParam();
    HintButton* button = nullptr;
    {
        engine::ConstructionScope scope;
        engine::SceneObject* object = ButtonOn("HintButton", scene.canvasRect)->sceneObject();
        button = object->AddComponent<HintButton>();
        button->noti = Part("Free", object->transform(), false);
        button->defaultIcon = Part("Icon", object->transform());
        button->hintAmountTxt = Label("Count", object->transform());
        button->hintUIHandler = hintPopup;
    }
    hints->SetHintCount(4);
    // Gives the new button a frame first, so the timer change below reaches it as a change and not
    // as its starting state.
    Frames(1);
    Open();
    // Made while the popup is open and checked without a further frame, so both views must refresh
    // within this call.
    hints->SetTimeToFree(c.timeToFree);
    EXPECT_EQ(Active(hintPopup->timerMask), c.mask);
    EXPECT_EQ(hintPopup->timerTxt->text(), c.text);
    EXPECT_EQ(Active(hintPopup->getFreeBtn), c.freeButton);
    // The badge and the default icon exclude each other: at 0 only the badge shows, at 300 or 1
    // only the icon.
    EXPECT_EQ(Active(button->noti), c.timeToFree == 0) << "the badge";
    EXPECT_EQ(Active(button->defaultIcon), c.timeToFree != 0);
    EXPECT_EQ(button->hintAmountTxt->text(), "4");
    hints->SetHintCount(0);
    EXPECT_EQ(button->hintAmountTxt->text(), "0");
    EXPECT_EQ(hintPopup->ownedTxt->text(), "Owned: 0");
    EXPECT_TRUE(Active(hintPopup->hintGrayBtn));
}

// 300 seconds split into 5 minutes and 0 seconds, giving 05 : 00. The value 1 is the last that
// still shows the mask, and 0 swaps the mask for the free button.
INSTANTIATE_TEST_SUITE_P(Cases, TimerViewTable,
                         ::testing::Values(TimerCase{300, true, "05 : 00", false},
                                           TimerCase{1, true, "00 : 01", false},
                                           TimerCase{0, false, "00 : 00", true}));

TEST_F(HintPopupTest, TheButtonOpensThePopupWhichHoldsTheBoard) {
    engine::SceneObject* object = nullptr;
    {
        engine::ConstructionScope scope;
        object = ButtonOn("HintButton", scene.canvasRect)->sceneObject();
        object->AddComponent<HintButton>()->hintUIHandler = hintPopup;
    }
    Frames(1);
    // Raises the button's event directly, so no pointer input or hit test takes part.
    object->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Played("CLICK_BUTTON"), 1);
    EXPECT_EQ(scene.canvasRect->sceneObject()->GetComponent<ChildPopupHandler>()->GetChildCount(), 1);
}

}  // namespace
}  // namespace hinttest
