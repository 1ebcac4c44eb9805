// The first-launch tutorial over the board, with the real queue, a stand-in reveal that stays up
// until the test closes it, and the real gift box and hint popup: its steps in order, what ends each,
// the funnel events (each once per install), the merge bar, the player record, the highlight over
// the hint button and the use button, and the two endings at the hint popup when there is nothing to
// point at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/effects/HoleOverlay.h"
#include "game/Runtime/UI/UIHandlers/HintTestWorld.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/Tutorial/UnmaskController.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"

namespace hinttest {
namespace {

using Tolvarin::Manager::GameManager;
using Tolvarin::Runtime::UI::Tutorial::TutorialWindow;
using Tolvarin::Runtime::UI::Tutorial::UnmaskController;
using Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler;
using Step = TutorialWindow::Step;

// Compared as a whole list, so a missing event, a repeated one or a changed order fails the test.
const std::vector<std::string> kFunnel{"FTUE_drag_element_1", "FTUE_drag_element_2", "FTUE_popup_new_element",
                                       "FTUE_click_continue", "FTUE_merge_5_time",   "FTUE_open_box"};

// SetUp builds the world around the tutorial and Start adds the tutorial itself, so a test can
// change the catalogue in between. Steps then advance through real drags and button calls, or are
// entered directly by ToTheGiftBox. The helpers read back what the player would see: the hole, the
// bar, the close button and the events sent.
class TutorialTest : public HintTestWorld {
  protected:
    void SetUp() override {
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceContainer::Global().Register<GameManager>(manager);
        BuildBoard(/*realQueue=*/true);
        BuildFlyer();
        BuildHintPopup();
        BuildGiftbox();
    }

    // The tutorial as the main scene links it; its start runs over the next frames.
    void Start() {
        engine::ConstructionScope scope;
        engine::Transform* root =
            engine::RectTransform::Create("Tutorial", scene.canvasRect, engine::RectDef::Stretch());
        tutorial = root->sceneObject()->AddComponent<TutorialWindow>();
        tutorial->dimed = Part("Dim", root, false);
        tutorial->dragHand = Part("DragHand", root, false);
        tutorial->tapHand = Part("TapHand", root, false);
        // Takes a place in world units and turns it into canvas pixels, so the slots line up with
        // the board positions that the drags use.
        auto slot = [&](const char* name, engine::Vec2 world) {
            return engine::RectTransform::Create(name, root,
                                                 engine::RectDef{.anchoredPosition = world * kPixelsPerUnit});
        };
        tutorial->end1 = slot("End1", kEnd1);
        tutorial->end2 = slot("End2", kEnd2);
        tutorial->mergeProcess = Part("Bar", root, false);
        tutorial->mergeProcessFill =
            Part("Fill", tutorial->mergeProcess->transform())->AddComponent<engine::Image>();
        tutorial->description = Label("Instruction", root);
        tutorial->description->sceneObject()->SetActive(false);
        tutorial->hintBtn = slot("HintButton", {2, 7});
        tutorial->useHintBtn = useButton;
        // Off from the start; a test switches it on and off by hand to play the part of the reveal
        // after a merge.
        reveal = Part("Reveal", scene.canvasRect, false)->AddComponent<UnlockedElementUIHandler>();
        tutorial->unlockedElementUIHandler = reveal;
        tutorial->openGiftboxUIHandler = giftbox;
        tutorial->hintUIHandler = hintPopup;
        engine::SceneObject* overlay = Part("Unmask", root, false);
        auto* hole =
            engine::RectTransform::Create("Hole", overlay->transform(), engine::RectDef{.sizeDelta = {0, 0}});
        overlay->AddComponent<engine::HoleOverlay>(engine::HoleOverlayDef{.hole = hole});
        unmask = overlay->AddComponent<UnmaskController>();
        unmask->hole = hole;
        tutorial->unmaskController = unmask;
        // The link goes the other way too: the board's controller has to know the tutorial for
        // drops to be reported to it.
        controller->tutorialWindow = tutorial;
    }

    // The gift box's own ceremony, as the player goes through it.
    void OpenTheBox() {
        giftbox->openGiftboxBtn->onClick.Invoke();
        // A fifth longer than the unboxing, so the end button is pressed when the box is surely
        // open.
        Seconds(kUnboxSeconds * 1.2f);
        giftbox->endBtn->onClick.Invoke();
        Seconds(1);
    }
    // A drop of Earth on Air: no recipe, but a drop on a piece; then Earth goes back to its spot (a
    // drop on no piece, not counted).
    void CountedDrop(ElementEntity* earth, ElementEntity* air) {
        // Taken before the drag, because the piece moves and the second drag has to bring it back
        // here.
        const engine::Vec2 spot = At(earth);
        DragTo(spot, At(air));
        Frames(2);
        DragTo(At(air), spot);
        Frames(30);
    }
    void ToTheGiftBox() {
        Start();
        // The start waits two ends of frame; entering the merge phase earlier would let step 1
        // begin on top of it.
        Frames(3);
        // Skips the drags of the first steps: the phase is entered directly and its five drops are
        // reported by hand.
        tutorial->StartStep5();
        for (int i = 0; i < 5; ++i) tutorial->IncreaseMergeCount();
    }
    bool HoleIs(engine::Vec3 at, engine::Vec2 size) const {
        // The size must match exactly while the position may be off by a rounding error; with the
        // overlay switched off the answer is false whatever the hole holds.
        return unmask->sceneObject()->activeSelf() && unmask->hole->sizeDelta() == size &&
               engine::Vec3::Distance(unmask->hole->position(), at) < 1e-4f;
    }
    // The funnel's and the hints' events, without the discoveries' own.
    std::vector<std::string> Funnel() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test.
        for (const std::string& e : analytics.events)
            if (e.rfind("FTUE_", 0) == 0 || e.rfind("hint_", 0) == 0) out.push_back(e);
        return out;
    }
    // Reads the button's own switch, not whether it can be seen, so it can be true while the popup
    // around it is closed.
    bool CloseShown() const { return hintPopup->closeBtn->activeSelf(); }
    float Fill() const { return tutorial->mergeProcessFill->fillAmount(); }

    GameManager* manager = nullptr;
    TutorialWindow* tutorial = nullptr;
    UnlockedElementUIHandler* reveal = nullptr;
    UnmaskController* unmask = nullptr;
};

TEST_F(TutorialTest, AFreshInstallWalksEveryStepInOrderWithEachFunnelEventOnce) {
    Start();
    Frames(1);
    EXPECT_EQ(tutorial->CurrentStep(), Step::None) << "the start waits two ends of frame";
    Frames(1);
    ASSERT_EQ(tutorial->CurrentStep(), Step::BaseTut_1);
    EXPECT_TRUE(Active(tutorial->dimed));
    EXPECT_TRUE(Active(tutorial->dragHand));
    EXPECT_EQ(tutorial->description->text(), TutorialWindow::Des_1);

    DragTo(kWaterCard, kBoardCentre);
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_2);
    EXPECT_EQ(tutorial->description->text(), TutorialWindow::Des_2);
    DragTo(kFireCard, kBoardCentre);
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_3);
    EXPECT_EQ(tutorial->description->text(), TutorialWindow::Des_3);
    Frames(12);

    // The merge opens the reveal (here the stand-in, shown by hand); the merge phase waits for it.
    reveal->sceneObject()->SetActive(true);
    // Joins the two pieces laid down by the steps before; the reveal is already up, so the wait
    // for it cannot end at once.
    DragTo(kEnd2, kEnd1);
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_4);
    EXPECT_FALSE(Active(tutorial->dimed));
    EXPECT_FALSE(Active(tutorial->dragHand));
    EXPECT_FALSE(tutorial->description->sceneObject()->activeSelf());
    // Ten frames with the reveal up change nothing; closing it is what starts the merge phase.
    Frames(10);
    EXPECT_EQ(tutorial->CurrentStep(), Step::BaseTut_4);
    reveal->sceneObject()->SetActive(false);
    Frames(2);
    ASSERT_EQ(tutorial->CurrentStep(), Step::MergeTut);
    EXPECT_TRUE(Active(tutorial->mergeProcess));
    EXPECT_EQ(Fill(), 0);

    // Five drops on a piece, none of which makes anything, fill the bar by fifths.
    ElementEntity* air = Place(4, {-2, 0});
    ElementEntity* earth = Place(3, {1, 0});
    // Stops at four, since the fifth drop ends the phase and hides the bar. The fill after drop 3,
    // for example, is 0.2 * 3 = 0.6.
    for (int drop = 1; drop <= 4; ++drop) {
        CountedDrop(earth, air);
        EXPECT_FLOAT_EQ(Fill(), 0.2f * static_cast<float>(drop));
        EXPECT_EQ(tutorial->CurrentStep(), Step::MergeTut);
        EXPECT_FALSE(manager->IsSuccessTutorial());
    }
    // The fifth drop does everything at once: it frees the board, hides the bar, records the
    // tutorial as done and brings up the box with two hints.
    CountedDrop(earth, air);
    EXPECT_EQ(tutorial->CurrentStep(), Step::None) << "the board is free again";
    EXPECT_FALSE(Active(tutorial->mergeProcess));
    EXPECT_TRUE(manager->IsSuccessTutorial());
    EXPECT_TRUE(giftbox->sceneObject()->activeSelf());
    EXPECT_EQ(giftbox->hintAmount, 2);
    EXPECT_EQ(Funnel(), kFunnel);

    // A drop now is no longer counted, and opens no second box.
    tutorial->IncreaseMergeCount();
    EXPECT_EQ(tutorial->CurrentMergeCount(), 5);

    // The hints are credited by going through the box, not by its appearing, so the stock is
    // checked after this call.
    OpenTheBox();
    EXPECT_EQ(hints->HintCount(), 2);
    Frames(2);
    EXPECT_TRUE(Active(tutorial->tapHand));
    EXPECT_EQ(tutorial->tapHand->transform()->position(),
              tutorial->hintBtn->position() + TutorialWindow::kTapHandOffset);
    EXPECT_TRUE(HoleIs(tutorial->hintBtn->position(), TutorialWindow::kHintButtonHole));
    EXPECT_TRUE(tutorial->PointsAt(tutorial->hintBtn.Get())) << "the button's shake keeps still";

    // Opening the popup moves the tutorial from the hint button to the use button, with a pause
    // between in which the hole has no size and the close button is hidden.
    hintPopup->TurnOn();
    Frames(2);
    EXPECT_FALSE(Active(tutorial->tapHand));
    EXPECT_FALSE(tutorial->PointsAt(tutorial->hintBtn.Get()));
    EXPECT_TRUE(HoleIs({0, 0, 0}, {0, 0})) << "everything held back until the use button shows";
    EXPECT_FALSE(CloseShown());
    // Outlasts that pause, after which the hand and the hole are at the use button.
    Seconds(0.55f);
    EXPECT_TRUE(Active(tutorial->tapHand));
    EXPECT_TRUE(HoleIs(useButton->position(), TutorialWindow::kUseButtonHole));
    EXPECT_TRUE(tutorial->PointsAt(useButton));

    // Using the hint ends the tutorial: hand and overlay go, and the close button is switched back
    // on for the popup's next opening, although the popup itself is closed by now.
    hintPopup->UseBtnClick();
    Seconds(0.5f);
    EXPECT_FALSE(hintPopup->sceneObject()->activeSelf());
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(Active(tutorial->tapHand));
    EXPECT_FALSE(unmask->sceneObject()->activeSelf());
    EXPECT_FALSE(tutorial->PointsAt(useButton));
    std::vector<std::string> all = kFunnel;
    // The end of the tutorial is reported before the use of the hint.
    all.insert(all.end(), {"FTUE_get_hint_end_tut", "hint_used"});
    EXPECT_EQ(Funnel(), all);

    // The same milestones again send nothing.
    tutorial->StartStep1();
    tutorial->EndStep1();
    tutorial->EndStep2();
    tutorial->EndStep3();
    tutorial->StartStep5();
    EXPECT_EQ(Funnel(), all);
}

TEST_F(TutorialTest, ALaunchWithMoreThanTheStartersMarksTheTutorialDoneAndRunsNothing) {
    // Done before Start, because the tutorial judges by what is unlocked when it starts whether
    // this is a fresh install.
    Catalogue().UnlockElementById(15);
    Start();
    // Two frames more than a fresh install needs to reach step 1, so a step that was going to
    // start would have done so.
    Frames(4);
    EXPECT_EQ(tutorial->CurrentStep(), Step::None);
    EXPECT_TRUE(manager->IsSuccessTutorial());
    EXPECT_FALSE(Active(tutorial->dimed));
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(TutorialTest, TheBarCountsOnlyTheMergePhase) {
    Start();
    Frames(3);
    tutorial->IncreaseMergeCount();
    EXPECT_EQ(tutorial->CurrentMergeCount(), 0) << "step 1 counts nothing";
    tutorial->StartStep5();
    // Two calls more than the phase takes: the fifth ends it, and the sixth and seventh must
    // neither raise the count nor open another box.
    for (int i = 0; i < 7; ++i) tutorial->IncreaseMergeCount();
    EXPECT_EQ(tutorial->CurrentMergeCount(), 5) << "the phase ended at five, once";
    Frames(1);
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "FTUE_open_box"), 1);
}

// A reason for the popup to have nothing to point at: how many hints are in stock, and whether any
// element is left for a hint to reveal.
struct EndingCase {
    const char* name;
    int hints;
    bool somethingToHint;
};

class GuardedEnding : public TutorialTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GuardedEnding, WithNothingToPointAtTheTutorialEndsAtThePopupWithItsCloseButton) {
    const EndingCase& c = GetParam();
    ToTheGiftBox();
    // Put away without its ceremony, so it credits no hints and the stock is just what
    // SetHintCount gives below.
    giftbox->sceneObject()->SetActive(false);
    if (!c.somethingToHint)
        for (int id : {15, 16, 17, 18, 19, 20, 21, 22, 23}) Catalogue().UnlockElementById(id);
    hints->SetHintCount(c.hints);
    Frames(2);
    hintPopup->TurnOn();
    Frames(2);
    // The close button is held back at first here as well; what differs from the full walk is that
    // it returns without a hint being used.
    EXPECT_FALSE(CloseShown());
    // The same wait that brings the hand to the use button in the full walk; here it ends the
    // tutorial instead.
    Seconds(0.55f);
    EXPECT_TRUE(CloseShown()) << "the player can leave the popup";
    EXPECT_FALSE(unmask->sceneObject()->activeSelf());
    EXPECT_FALSE(Active(tutorial->tapHand));
    hintPopup->CloseBtnClick();
    Seconds(0.5f);
    EXPECT_FALSE(hintPopup->sceneObject()->activeSelf());
}

// Each case breaks one condition and keeps the other: no stock with elements left to hint at, then
// two hints in stock with ids 15 to 23 all unlocked.
INSTANTIATE_TEST_SUITE_P(Cases, GuardedEnding,
                         ::testing::Values(EndingCase{"NoHintInStock", 0, true},
                                           EndingCase{"NothingLeftToHint", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hinttest
