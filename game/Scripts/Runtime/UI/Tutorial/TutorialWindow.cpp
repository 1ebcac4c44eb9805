/*
 * Guides a new player through dragging two elements, merging them, repeating merges, opening a
 * gift box and using a hint. The early steps chain through StartStepN and EndStepN, with
 * currentStep naming the active one; the later steps are routines that wait for popups to close or
 * open. Start_IE decides whether the tutorial runs at all. A looping hand shows drags, while a tap
 * hand and a mask point at buttons. Scene objects are looked up through Refs again after waits,
 * since they may be destroyed meanwhile.
 */
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/Tutorial/UnmaskController.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

namespace Tolvarin::Runtime::UI::Tutorial {

using DataAssets::ElementsSO;
using VeskoSDK::Ads::Core::FirebaseService;

namespace {

constexpr float kHandRestSeconds = 0.3f;
constexpr float kHandMoveSeconds = 1.0f;
constexpr float kBeforeUseButtonSeconds = 0.5f;

// An empty or dead reference is skipped, so the steps need no checks of their own.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void TutorialWindow::LogFunnel(const char* eventName) {
    if (FirebaseService* analytics = FirebaseService::Instance()) analytics->LogEventFTUE(eventName, {});
}

void TutorialWindow::Start() {
    StartRoutine(Start_IE());
}

// Equal counts are taken to mean that nothing beyond the default elements is unlocked. With 4
// defaults, 4 unlocked ids start step 1, while 5 mark the tutorial as done. A player who has
// already unlocked something therefore does not get it again.
engine::Routine TutorialWindow::Start_IE() {
    ServiceContainer::Global().TryGet(gameManager);
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    const ElementsSO& catalogue = ElementsSO::Instance();
    if (static_cast<int>(catalogue.UnlockedIds().size()) == catalogue.DefaultUnlockCount())
        StartStep1();
    else if (gameManager)
        gameManager->SetIsSuccessTutorial(true);
}

// An unset anchor gives the origin (0, 0).
engine::Vec2 TutorialWindow::AnchorPosition(const engine::Ref<engine::Transform>& anchor) const {
    const engine::Transform* t = anchor.Get();
    return t ? t->position().xy() : engine::Vec2{};
}

// The fallback serves when the list or the card is missing. The callers pass the drag's target, so
// the hand then rests there instead of sliding in from an unrelated point.
engine::Vec2 TutorialWindow::CardPosition(int id, engine::Vec2 fallback) const {
    const UnlockedElementList::UnlockedElementHandle* list = unlockedElementHandle.Get();
    const engine::Transform* card = list ? list->GetCardById(id) : nullptr;
    return card ? card->position().xy() : fallback;
}

void TutorialWindow::StartStep1() {
    SetShown(dimed, true);
    currentStep = Step::BaseTut_1;
    const engine::Vec2 target = AnchorPosition(end1);
    DragHand(CardPosition(BaseTut_1_Target_Id, target), target);
    ShowDescription(Des_1);
}

// Goes straight on to step 2, whose DragHand call replaces the loop of step 1.
void TutorialWindow::EndStep1() {
    StartStep2();
    LogFunnel("FTUE_drag_element_1");
}

void TutorialWindow::StartStep2() {
    currentStep = Step::BaseTut_2;
    const engine::Vec2 target = AnchorPosition(end2);
    DragHand(CardPosition(BaseTut_2_Target_Id, target), target);
    ShowDescription(Des_2);
}

void TutorialWindow::EndStep2() {
    StartStep3();
    LogFunnel("FTUE_drag_element_2");
}

// Both elements are now on the board, so the hand moves between the two drop anchors and no longer
// starts from a card.
void TutorialWindow::StartStep3() {
    currentStep = Step::BaseTut_3;
    DragHand(AnchorPosition(end1), AnchorPosition(end2));
    ShowDescription(Des_3);
}

void TutorialWindow::EndStep3() {
    StartRoutine(Step4_IE());
    HideDescription();
    LogFunnel("FTUE_popup_new_element");
}

// Without a reveal handler there is nothing to wait for, and the merge phase starts at once.
engine::Routine TutorialWindow::Step4_IE() {
    currentStep = Step::BaseTut_4;
    SetShown(dimed, false);
    SetShown(dragHand, false);
    // The merge of step 3 queued the reveal; the merge phase starts once the player has read it.
    if (UIHandlers::UnlockedElementUIHandler* reveal = unlockedElementUIHandler.Get())
        co_await PopupWaits::UntilInactive(reveal->sceneObject());
    StartStep5();
}

void TutorialWindow::StartStep5() {
    LogFunnel("FTUE_click_continue");
    LogFunnel("FTUE_merge_5_time");
    currentStep = Step::MergeTut;
    SetShown(mergeProcess, true);
    // Draws the bar from the current count before the first merge is counted.
    UpdateProcessBar();
}

void TutorialWindow::IncreaseMergeCount() {
    // Only the merge phase counts, so it cannot end twice.
    if (currentStep != Step::MergeTut) return;
    // Counts first, then draws, then tests, so the bar is full when the last merge ends the phase.
    ++currentMergeCount;
    UpdateProcessBar();
    if (currentMergeCount >= kMergesToCount) EndStep5();
}

void TutorialWindow::UpdateProcessBar() {
    // The casts avoid integer division, which would keep the bar at 0 until the end: 2 merges of 5
    // fill 0.4.
    if (engine::Image* fill = mergeProcessFill.Get())
        fill->SetFillAmount(static_cast<float>(currentMergeCount) / static_cast<float>(kMergesToCount));
}

void TutorialWindow::EndStep5() {
    SetShown(mergeProcess, false);
    if (gameManager) gameManager->SetIsSuccessTutorial(true);
    // Leaving MergeTut makes IncreaseMergeCount ignore commands still in the queue.
    currentStep = Step::None;
    // The box is shown before Step6_IE starts, because that routine begins by waiting for it to
    // become inactive.
    if (UIHandlers::OpenGiftboxUIHandler* giftbox = openGiftboxUIHandler.Get()) giftbox->Show(kGiftHints);
    StartRoutine(Step6_IE());
    LogFunnel("FTUE_open_box");
}

// Waits for the gift box to close, points at the hint button, then waits for the hint popup to
// open before handing over to Step7_IE.
engine::Routine TutorialWindow::Step6_IE() {
    if (UIHandlers::OpenGiftboxUIHandler* giftbox = openGiftboxUIHandler.Get())
        co_await PopupWaits::UntilInactive(giftbox->sceneObject());
    UIHandlers::HintUIHandler* popup = hintUIHandler.Get();
    if (engine::Transform* button = hintBtn.Get()) PointAt(button, kHintButtonHole);
    // With no popup to wait for, the hand and mask set just above are cleared again.
    if (!popup) {
        EndAtHintPopup();
        co_return;
    }
    // The condition holds a Ref and not the raw pointer, because the popup may be destroyed during
    // the wait. That also ends the wait, and Step7_IE then finds no popup and cleans up.
    engine::Ref<engine::SceneObject> popupObject(popup->sceneObject());
    engine::WaitUntil opened{[popupObject] {
        const engine::SceneObject* o = popupObject.Get();
        return !o || o->activeInHierarchy();
    }};
    co_await opened;
    HideTapHand();
    // Passes a zero hole until Step7_IE points at the use button or hides the mask.
    if (UnmaskController* unmask = unmaskController.Get()) unmask->Follow({0, 0, 0}, {0, 0});
    StartRoutine(Step7_IE());
}

// Needs at least one hint to spend and at least one hidden element left; a missing hint manager
// also gives false.
bool TutorialWindow::CanPointAtUseButton() const {
    Manager::HintManager* hints = nullptr;
    ServiceContainer::Global().TryGet(hints);
    return hints && hints->HintCount() >= 1 && !ElementsSO::Instance().GetAllHiddenElement().empty();
}

engine::Routine TutorialWindow::Step7_IE() {
    // Hidden so the player stays in the popup for this step. Every path out of this routine goes
    // through EndAtHintPopup, which shows the button again.
    SetCloseButtonShown(false);
    co_await Brasko::GameUtilities::GetWait(kBeforeUseButtonSeconds);
    // Looked up after the pause, since a pointer taken before it could be stale.
    UIHandlers::HintUIHandler* popup = hintUIHandler.Get();
    engine::Transform* button = useHintBtn.Get();
    if (!popup || !button || !CanPointAtUseButton()) {
        EndAtHintPopup();
        co_return;
    }
    PointAt(button, kUseButtonHole);
    co_await PopupWaits::UntilInactive(popup->sceneObject());
    EndAtHintPopup();
}

// The common end of the hint steps. It is reached early when something is missing, so each call in
// it tolerates absent objects.
void TutorialWindow::EndAtHintPopup() {
    SetCloseButtonShown(true);
    HideTapHand();
    if (UnmaskController* unmask = unmaskController.Get()) unmask->Hide();
}

void TutorialWindow::SetCloseButtonShown(bool shown) {
    if (UIHandlers::HintUIHandler* popup = hintUIHandler.Get()) SetShown(popup->closeBtn, shown);
}

void TutorialWindow::HideTapHand() {
    SetShown(tapHand, false);
    // Cleared with the hand, so no target is kept once nothing points at it.
    pointedAt = {};
}

// The hand gets an offset from the target, while the mask is centred on the target's own position.
void TutorialWindow::PointAt(engine::Transform* target, engine::Vec2 hole) {
    TapHandShow(target->position() + kTapHandOffset);
    if (UnmaskController* unmask = unmaskController.Get()) unmask->Follow(target->position(), hole);
    pointedAt = target;
}

void TutorialWindow::TapHandShow(engine::Vec3 pos) {
    if (engine::SceneObject* hand = tapHand.Get()) {
        hand->SetActive(true);
        hand->transform()->SetPosition(pos);
    }
}

void TutorialWindow::ShowDescription(std::string_view text) {
    if (engine::Text* label = description.Get()) {
        label->SetText(std::string(text));
        label->sceneObject()->SetActive(true);
    }
}

void TutorialWindow::HideDescription() {
    if (engine::Text* label = description.Get()) label->sceneObject()->SetActive(false);
}

void TutorialWindow::DragHand(engine::Vec2 start, engine::Vec2 end) {
    // Stops the previous loop first, or two loops would move the same hand in turn.
    StopRoutine(dragHandCor);
    dragHandCor = StartRoutine(DragHand_IE(start, end));
}

engine::Routine TutorialWindow::DragHand_IE(engine::Vec2 start, engine::Vec2 end) {
    engine::SceneObject* hand = dragHand.Get();
    if (!hand) co_return;
    hand->SetActive(true);
    // A slide begun by the previous loop may still be running and would pull the hand away from
    // its new start.
    engine::Tweens::KillAll(hand->transform());
    // One pass takes 0.3 + 1.0 + 0.3 = 1.6 seconds; the hand then jumps back to the start. The
    // loop has no end of its own, so DragHand must stop it before a new path begins.
    for (;;) {
        // Hiding the hand does not stop the loop; a destroyed hand does.
        hand = dragHand.Get();
        if (!hand) co_return;
        hand->transform()->SetPosition({start.x, start.y, 0});
        co_await Brasko::GameUtilities::GetWait(kHandRestSeconds);
        // Looked up again because the hand may have been destroyed during the rest.
        if (!(hand = dragHand.Get())) co_return;
        engine::Tween move = engine::Tweens::Move(hand->transform(), {end.x, end.y, 0}, kHandMoveSeconds);
        co_await move;
        co_await Brasko::GameUtilities::GetWait(kHandRestSeconds);
    }
}

}  // namespace Tolvarin::Runtime::UI::Tutorial
