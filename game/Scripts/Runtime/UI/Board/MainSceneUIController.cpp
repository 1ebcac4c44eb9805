/*
 * Runs the merge board's pointer input frame by frame. A press picks either a piece (`target`) or
 * a card (`clickedCard`) and enters Hold; enough movement turns that into Drag, and enough time
 * opens the element's info instead. Dragging moves the piece, or first pulls one out of the card,
 * and the release merges it, leaves it lying or sends it back to the pool. The tutorial step
 * narrows what can be picked and where a piece ends up, and an open child popup cancels the
 * gesture.
 */
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "game/Scripts/Core/Interfaces/ICommandHandler.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/Fx/IVibrationHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidAreaHandler.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/GameScroll.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"
#include "game/Scripts/Runtime/UI/Commands/CommandOrder.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/UI/Tutorial/InscreaseMergeCountCommand.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace Tolvarin::Runtime::UI {

using Core::Interfaces::ICommandHandler;
using DataAssets::ElementsSO;
using engine::Input;
using Tutorial::TutorialWindow;

namespace {

constexpr float kCardCopySpread = 2.0f;                 // a copied card lands this close to the centre
constexpr engine::Vec2 kPieceCopyOffset{0.15f, 0.15f};  // a copied piece lands up and right of it
constexpr double kTimeTolerance = 1e-6;                 // as the engine's waits, so 60 steps make 1 s

// During these steps only a card can be picked up; pieces on the board do not respond.
bool IsPickStep(int step) {
    return step == 1 || step == 2;
}
// During these steps a double tap makes no copy.
bool IsGuidedStep(int step) {
    return step >= 1 && step <= 3;
}

}  // namespace

void MainSceneUIController::Awake() {
    childPopupHandler = GetComponent<ChildPopupHandler>();
    avoidAreaHandler = GetComponent<AvoidElement::AvoidAreaHandler>();
    // The queue is found by its interface but kept as a Component, so that an engine reference can
    // hold it; CommandQueue casts it back.
    if (auto* queue = GetComponent<ICommandHandler>())
        commandHandler = dynamic_cast<engine::Component*>(queue);
    mainCamera = Brasko::GameUtilities::Camera();
    // First in the list, so the board queues its popups before any other listener hears of it.
    unlockListener =
        ElementsSO::Instance().AddListenerToUnlockEvent([this](int id) { merge.OnUnlockedElement(id); }, 0);
    if (auto* avoid = avoidAreaHandler.Get())
        avoidAreaListener = avoid->OnIncreaseAvoidArea.Subscribe([this] { merge.OnIncreaseAvoidArea(); });
    // Must be set before the first piece is taken: without a board rectangle BoardPieces can build
    // nothing and returns null.
    pieces.elementEntityPref = elementEntityPref;
    pieces.mergeArea = mergeArea;

    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
    vibrationHandler = ServiceContainer::Global().Get<Core::Interfaces::IVibrationHandler>();
    pieces.vibrationHandler = vibrationHandler;
    if (auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance()) ads->ShowNormalBanner();
    merge.ReadRemoteConfig();
}

// Both callbacks capture `this`, so they have to be detached before the controller is gone.
void MainSceneUIController::OnDestroy() {
    unlockListener.Unsubscribe();
    avoidAreaListener.Reset();
}

ICommandHandler* MainSceneUIController::CommandQueue() const {
    return dynamic_cast<ICommandHandler*>(commandHandler.Get());
}

const std::vector<engine::Rect>& MainSceneUIController::AvoidAreas() const {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<engine::Rect> none;
    const auto* avoid = avoidAreaHandler.Get();
    return avoid ? avoid->AvoidAreas() : none;
}

void MainSceneUIController::PlayHaptic() const {
    if (vibrationHandler) vibrationHandler->Haptic(platform::haptics::HapticPreset::MediumImpact);
}

engine::Vec3 MainSceneUIController::ScreenToBoard(engine::Vec2 screenPoint) const {
    const engine::Camera* camera = mainCamera.Get();
    engine::Vec3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                                : engine::Vec3(screenPoint.x, screenPoint.y, 0);
    // Pieces are placed at z 0 and ranges are measured in three dimensions, so a depth left in
    // here would count as distance.
    world.z = 0;
    return world;
}

engine::Vec3 MainSceneUIController::PointerWorld() const {
    return ScreenToBoard(Input::mousePosition().xy());
}

// The popup check comes first, so no press, drag or release is handled while a child popup is
// open. In the frame of a press the Hold branch below already runs as well, with a distance of
// zero.
void MainSceneUIController::Update() {
    if (const ChildPopupHandler* popups = childPopupHandler.Get(); popups && popups->GetChildCount() > 0) {
        OnChildPopupShow();
        return;
    }

    if (Input::GetMouseButtonDown(0)) {
        // A second press while a gesture is under way: this frame is skipped.
        if (currentInteractMode != InteractMode::None) return;
        fingerInteract.OnMouseDown();
        lastMousePos = PointerWorld().xy();
        currentInteractMode = InteractMode::Hold;
        // Fills `target` or `clickedCard`, which the next two calls hand to the tap tracker. Both
        // calls are made even when one is null, since a press on nothing also counts for the
        // series.
        OnPointerDown();
        fingerInteract.SetEntityClicked(target.Get());
        fingerInteract.SetCardClicked(clickedCard.Get());
    }

    if (Input::GetMouseButton(0)) {
        engine::Vec2 p = PointerWorld().xy();
        if (currentInteractMode == InteractMode::Hold) {
            if (engine::Vec2::Distance(lastMousePos, p) > kDragStartDistance) {
                // lastMousePos stays at the press point here, so the first drag step, a frame
                // later at the earliest, is measured from where the finger went down.
                currentInteractMode = InteractMode::Drag;
                fingerInteract.ResetClickCount();
            }
            // The long press holds even in the frame the drag began.
            ElementEntity* piece = target.Get();
            ElementCard* card = clickedCard.Get();
            // Frame times add up with rounding errors; the tolerance keeps a hold from needing one
            // frame more when the sum falls just short of the limit.
            bool longPress = engine::Time::timeAsDouble() - fingerInteract.MouseDownTime() >=
                             kLongPressSeconds - kTimeTolerance;
            if ((piece || card) && longPress) {
                int id = piece ? piece->Id() : card->Id();
                if (auto* info = elementInforUIHandler.Get()) info->ShowWithID(id);
                SetTarget(nullptr);
                clickedCard = nullptr;
                // With the mode at None the rest of this press does nothing, although the button
                // is still down: neither Hold nor Drag applies until a new press.
                currentInteractMode = InteractMode::None;
            }
        } else if (currentInteractMode == InteractMode::Drag) {
            // The reference point moves only with a step, so a slow drag adds up until it moves.
            if (engine::Vec2::Distance(lastMousePos, p) > kDragStepDistance) {
                OnDrag();
                lastMousePos = p;
            }
        }
    }

    if (Input::GetMouseButtonUp(0)) {
        engine::PointerEventData eventData;
        eventData.position = Input::mousePosition().xy();
        // The order matters: OnPointerUp still needs the mode to tell a drop from a tap, and
        // OnMouseUp has to count this tap before the double-tap check reads the count.
        OnPointerUp(eventData);
        fingerInteract.OnMouseUp();
        CopyDoubleTappedElement();
        currentInteractMode = InteractMode::None;
    }
}

// Zero without a tutorial window, which matches none of the steps tested here, so the board then
// behaves without restrictions.
int MainSceneUIController::TutorialStep() const {
    const TutorialWindow* tutorial = tutorialWindow.Get();
    return tutorial ? static_cast<int>(tutorial->CurrentStep()) : 0;
}

engine::Vec3 MainSceneUIController::TutorialSlot(bool second) const {
    const TutorialWindow* tutorial = tutorialWindow.Get();
    const engine::Transform* slot = !tutorial ? nullptr : second ? tutorial->End2() : tutorial->End1();
    return slot ? slot->position() : engine::Vec3{};
}

void MainSceneUIController::OnPointerDown() {
    OnPointerDownHandler(Brasko::GameUtilities::GetEventSystemRaycastResults());
}

// The first hit that belongs to a card or to a piece on the board decides the press. It ends the
// search even when the tutorial refuses it, so nothing lying underneath is picked instead.
void MainSceneUIController::OnPointerDownHandler(const std::vector<engine::RaycastResult>& click_results) {
    const int step = TutorialStep();
    for (const engine::RaycastResult& hit : click_results) {
        const engine::SceneObject* object = hit.gameObject;
        if (!object) continue;
        // A card's or a piece's graphics may sit on children of the object that carries it.
        if (ElementCard* card = object->GetComponentInParent<ElementCard>()) {
            // Steps 1 and 2 each accept one particular card, step 3 accepts none, and any other
            // step accepts all.
            bool accepted = step == 1   ? card->Id() == TutorialWindow::BaseTut_1_Target_Id
                            : step == 2 ? card->Id() == TutorialWindow::BaseTut_2_Target_Id
                                        : step != 3;
            if (accepted) clickedCard = card;
            return;
        }
        // A piece still vanishing is no longer on the board: it cannot be picked up again.
        if (ElementEntity* piece = object->GetComponentInParent<ElementEntity>();
            piece && pieces.IsOnBoard(piece)) {
            if (!IsPickStep(step)) SetTarget(piece);
            return;
        }
    }
}

// Null deselects the held piece. A new piece does not deselect a previous one, so the callers pass
// one only when nothing is held.
void MainSceneUIController::SetTarget(ElementEntity* newTarget) {
    if (!newTarget)
        if (ElementEntity* held = target.Get()) held->SelectState(false);
    target = newTarget;
    if (newTarget) {
        newTarget->SelectState(true);
        PlayHaptic();
        merge.PrefetchResultsOf(*newTarget);
    }
}

void MainSceneUIController::OnDrag() {
    engine::Vec3 p = PointerWorld();
    if (ElementEntity* held = target.Get()) {
        held->transform()->SetPosition(p);
        BoardPieces::SetToHighestLayer(held);
        // The release uses the same lookup, so the bubble marks the piece a drop here would try to
        // merge with.
        ElementEntity* candidate = GetHighestInRange(held, p);
        if (auto* bubble = targetBubble.Get()) bubble->Follow(candidate ? candidate->transform() : nullptr);
    } else if (ElementCard* card = clickedCard.Get()) {
        const GameScroll* list = gameScroll.Get();
        // The new piece becomes the target, so later steps of the same gesture drag it. If none
        // could be made, SetTarget receives null and nothing is held.
        if (!list || !list->IsScrolling()) SetTarget(pieces.GetFromPool(p.xy(), card->Id()));
    }
    // A card that was not pulled on the first drag step is not pulled later in the gesture.
    clickedCard = nullptr;
}

// Leaves out `root`, the held piece, which would otherwise find itself. A piece exactly at
// mergeRange is outside.
std::vector<ElementEntity*> MainSceneUIController::GetAllElementInRange(const ElementEntity* root,
                                                                        engine::Vec3 checkPos) const {
    std::vector<ElementEntity*> inRange;
    for (const auto& ref : pieces.OnBoard()) {
        ElementEntity* piece = ref.Get();
        if (!piece || piece == root) continue;
        if (engine::Vec3::Distance(piece->transform()->position(), checkPos) < mergeRange)
            inRange.push_back(piece);
    }
    return inRange;
}

// A higher sibling index is drawn later and so lies on top: among neighbours with indices 2, 7 and
// 5, the one with 7 is chosen.
ElementEntity* MainSceneUIController::GetHighestInRange(const ElementEntity* root,
                                                        engine::Vec3 checkPos) const {
    ElementEntity* highest = nullptr;
    int highestIndex = 0;
    for (ElementEntity* piece : GetAllElementInRange(root, checkPos)) {
        int index = piece->transform()->GetSiblingIndex();
        if (!highest || index >= highestIndex) {
            highest = piece;
            highestIndex = index;
        }
    }
    return highest;
}

void MainSceneUIController::OnPointerUp(const engine::PointerEventData& eventData) {
    if (auto* bubble = targetBubble.Get()) bubble->Follow(nullptr);
    clickedCard = nullptr;
    // Has to run before the target is cleared, because it works on the held piece.
    TargetHandleWhenMouseUp(eventData);
    SetTarget(nullptr);
}

// Two different things are tested: the release point must be inside the board rectangle, and the
// piece's background must not touch into an avoid area. A missing board rectangle counts as off
// the board.
bool MainSceneUIController::LiesOnBoard(engine::Vec2 screenPoint, const ElementEntity& piece) const {
    const engine::RectTransform* area = mergeArea.Get();
    engine::Vec2 local;
    if (!area || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint,
                                                                                   mainCamera.Get(), local))
        return false;
    return area->rect().Contains(local) && !piece.IsOverlaps(AvoidAreas());
}

// Decides where a dragged piece ends up. In tutorial steps 1 and 2 it snaps to its slot and the
// step ends, with no merge tried. Otherwise a merge with the topmost piece in range comes first,
// and only an unmerged piece is then placed, shaken or returned to the pool.
void MainSceneUIController::TargetHandleWhenMouseUp(const engine::PointerEventData& eventData) {
    ElementEntity* held = target.Get();
    // A release in Hold is a tap: it only deselects.
    if (!held || currentInteractMode != InteractMode::Drag) return;
    const int step = TutorialStep();
    TutorialWindow* tutorial = tutorialWindow.Get();
    if (tutorial && (step == 2 || step == 1)) {
        engine::Vec3 slot = TutorialSlot(step == 2);
        held->transform()->SetPosition({slot.x, slot.y, 0});
        step == 2 ? tutorial->EndStep2() : tutorial->EndStep1();
        return;
    }

    // Measured from the release point rather than the piece, which can trail the pointer by up to
    // kDragStepDistance.
    ElementEntity* candidate = GetHighestInRange(held, ScreenToBoard(eventData.position));
    bool merged = false;
    if (candidate) {
        merged = TryMergeElement(candidate, held);
        if (merged && step == 3 && (tutorial = tutorialWindow.Get())) tutorial->EndStep3();
        if (!merged) PlayHaptic();
    }
    // Queued for a drop onto another piece whether or not the two merged.
    if (step == static_cast<int>(TutorialWindow::Step::MergeTut) && candidate)
        if (ICommandHandler* queue = CommandQueue())
            queue->AddCommand(std::make_shared<Tutorial::InscreaseMergeCountCommand>(
                tutorial, CommandOrder::TutorialMergeCount));
    if (merged) return;

    // Tested before the board check, so an unmerged piece goes back to its slot in this step even
    // when dropped outside the board, instead of being lost to the pool.
    if (step == 3) {
        engine::Vec3 slot = TutorialSlot(held->Id() != TutorialWindow::BaseTut_1_Target_Id);
        held->transform()->SetPosition({slot.x, slot.y, 0});
    } else if (LiesOnBoard(eventData.position, *held)) {
        // A piece dropped on free board simply stays; the shake is for one that met a partner and
        // did not merge.
        if (candidate) held->ShakeVisual();
    } else {
        pieces.ReturnPool(held);
    }
}

void MainSceneUIController::CopyDoubleTappedElement() {
    int id = -1;
    FingerInteract::ClickedType type = FingerInteract::ClickedType::None;
    // Returning without a reset keeps the first tap, so that a second one can complete the pair.
    if (fingerInteract.ClickCount() < 2 || !fingerInteract.IsOneElementClicked(id, type)) return;
    if (!IsGuidedStep(TutorialStep())) {
        engine::Vec2 pos;
        if (type == FingerInteract::ClickedType::Card) {
            const engine::RectTransform* area = mergeArea.Get();
            engine::Vec2 centre = area ? area->position().xy() : engine::Vec2{};
            // A random point of (0.5, -0.25) puts the copy 1.0 to the right of the centre and 0.5
            // below it.
            pos = centre + engine::Random::InsideUnitCircle() * kCardCopySpread;
        } else {
            // The Entity result has just confirmed that this list holds one live piece, so the
            // pointer can be used without a check.
            const ElementEntity* piece = fingerInteract.EntitiesClicked().front().Get();
            pos = piece->transform()->position().xy() + kPieceCopyOffset;
        }
        pieces.GetFromPool(pos, id);
    }
    // Starts counting afresh, so a third quick tap makes no second copy while a fourth does.
    // During guided steps the pair is used up without a copy.
    fingerInteract.ResetClickCount();
}

// Called in each frame a popup is open; after the first call nothing is held and repeating it
// changes nothing.
void MainSceneUIController::OnChildPopupShow() {
    currentInteractMode = InteractMode::None;
    if (ElementEntity* held = target.Get()) pieces.ReturnPool(held);
    // Still needed after the return to the pool: it scales the visual back to 1, which OutPoolAnim
    // does not do when the piece is taken again.
    SetTarget(nullptr);
    clickedCard = nullptr;
}

void MainSceneUIController::ClearAllEntity() {
    pieces.ClearAllEntity();
    // The held piece may be among those just cleared, so the selection is dropped too and the next
    // drag step cannot move a vanishing piece.
    SetTarget(nullptr);
}

void MainSceneUIController::ClearBtnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    ClearAllEntity();
}

}  // namespace Tolvarin::Runtime::UI
