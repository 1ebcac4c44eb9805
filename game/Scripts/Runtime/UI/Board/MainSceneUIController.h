#pragma once
// The board: the rectangle of the main scene on which element pieces lie, fed from the card list
// below it. It polls the primary pointer every frame and runs its own small machine (None, Hold,
// Drag): a press picks a card or a piece, a move of more than 0.1 world units starts a drag (the
// pressed card becomes a piece under the finger on the first drag step, unless the list is
// scrolling), and the release drops the piece: onto another piece less than 0.5 units away it tries
// the recipe, inside the board it stays, elsewhere it vanishes. A long press (1 s) opens the
// element's info popup; a double tap on one card or piece puts a copy on the board. While a marked
// popup is open no input is read. During the first-launch tutorial (TutorialWindow) the input is
// narrowed to its steps. Distances are world units of the main camera's plane (z = 0).
//
// The pieces live in BoardPieces; merging, the discovery listener and board hints are BoardMerge,
// which sees the board as an IMergeBoard. Both are parts of this component.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Scripts/Core/Enums/ElementHightlightType.h"
#include "game/Scripts/Runtime/UI/Board/BoardMerge.h"
#include "game/Scripts/Runtime/UI/Board/BoardPieces.h"
#include "game/Scripts/Runtime/UI/Board/FingerInteract.h"
#include "game/Scripts/Runtime/UI/Board/IMergeBoard.h"
#include "game/Scripts/Runtime/UI/Rate/RatePopupController.h"

class GameScroll;

namespace engine {
class Camera;
}
namespace Tolvarin::Core::Interfaces {
class ICommandHandler;
class ISoundHandler;
class IVibrationHandler;
}  // namespace Tolvarin::Core::Interfaces
namespace Tolvarin::Runtime::UI::AvoidElement {
class AvoidAreaHandler;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class ElementInforUIHandler;
class NewFinalElementUIHandler;
class UnlockedElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers
namespace Tolvarin::Runtime::UI::Tutorial {
class TutorialWindow;
}

namespace Tolvarin::Runtime::UI {

class ChildPopupHandler;
class ElementCard;
class ElementEntity;
class MergeResultFX;
class TargetBubble;

class MainSceneUIController : public engine::Component, public IMergeBoard {
  public:
    enum class InteractMode { None = 0, Hold = 1, Drag = 2 };
    using ElementHightlightType = Core::Enums::ElementHightlightType;

    // The reach within which a piece under the released pointer is a drop target.
    static constexpr float mergeRange = 0.5f;
    static constexpr float kDragStartDistance = 0.1f;
    static constexpr float kDragStepDistance = 0.01f;
    static constexpr double kLongPressSeconds = 1.0;

    // Set by the builder.
    engine::Ref<engine::RectTransform> mergeArea;  // parents the pieces; its centre is the board's
    engine::Template elementEntityPref;
    engine::Ref<GameScroll> gameScroll;
    engine::Ref<TargetBubble> targetBubble;
    engine::Ref<MergeResultFX> mergeResultFX;
    engine::Ref<UIHandlers::UnlockedElementUIHandler> unlockedElementUIHandler;
    engine::Ref<UIHandlers::ElementInforUIHandler> elementInforUIHandler;
    engine::Ref<UIHandlers::NewFinalElementUIHandler> newFinalElementUIHandler;
    engine::Ref<Tutorial::TutorialWindow> tutorialWindow;  // none: no tutorial runs
    engine::Ref<Rate::RatePopupController> ratePopupController;

    // One step of the input machine, as the frame runs it.
    void OnPointerDown();
    void OnDrag();
    void OnPointerUp(const engine::PointerEventData& eventData);

    // Pieces (BoardPieces) and merging (BoardMerge), for the other parts of the game.
    ElementEntity* GetFromPool(engine::Vec2 pos, int id) { return pieces.GetFromPool(pos, id); }
    void ReturnPool(ElementEntity* piece) { pieces.ReturnPool(piece); }
    void ClearAllEntity();
    bool TryMergeElement(ElementEntity* mergeTarget, ElementEntity* root) {
        return merge.TryMergeElement(mergeTarget, root);
    }
    void PrefetchResultsOf(const ElementEntity& held) const { merge.PrefetchResultsOf(held); }
    bool TryHint() { return merge.TryHint(); }
    void HintByRecipe(const std::vector<int>& recipe, ElementHightlightType type) {
        merge.HintByRecipe(recipe, type);
    }
    // Bound to the board's clear button.
    void ClearBtnClick();

    // Every piece on the board but `root` less than mergeRange from `checkPos`, in board order.
    std::vector<ElementEntity*> GetAllElementInRange(const ElementEntity* root, engine::Vec3 checkPos) const;
    // Of those, the one drawn on top (the later in board order on a tie); null when there is none.
    ElementEntity* GetHighestInRange(const ElementEntity* root, engine::Vec3 checkPos) const;

    InteractMode CurrentInteractMode() const { return currentInteractMode; }
    ElementEntity* Target() const { return target.Get(); }
    ElementCard* ClickedCard() const { return clickedCard.Get(); }
    const FingerInteract& Finger() const { return fingerInteract; }
    const BoardPieces& Pieces() const { return pieces; }
    const BoardMerge& Merge() const { return merge; }

    // The board as BoardMerge sees it.
    BoardPieces& Pieces() override { return pieces; }
    const engine::RectTransform* MergeArea() const override { return mergeArea.Get(); }
    Core::Interfaces::ICommandHandler* CommandQueue() const override;
    const std::vector<engine::Rect>& AvoidAreas() const override;
    MergeResultFX* PreviewFx() const override { return mergeResultFX.Get(); }
    UIHandlers::UnlockedElementUIHandler* RevealPopup() const override {
        return unlockedElementUIHandler.Get();
    }
    UIHandlers::NewFinalElementUIHandler* FinalElementPopup() const override {
        return newFinalElementUIHandler.Get();
    }
    Rate::RatePopupController* RatePopup() const override { return ratePopupController.Get(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnPointerDownHandler(const std::vector<engine::RaycastResult>& click_results);
    void TargetHandleWhenMouseUp(const engine::PointerEventData& eventData);
    void CopyDoubleTappedElement();
    void OnChildPopupShow();
    void SetTarget(ElementEntity* newTarget);
    void PlayHaptic() const;
    engine::Vec3 ScreenToBoard(engine::Vec2 screenPoint) const;
    engine::Vec3 PointerWorld() const;
    bool LiesOnBoard(engine::Vec2 screenPoint, const ElementEntity& piece) const;
    // The tutorial's step (0 without a tutorial) and the world point of its slot for element 1 or 2.
    int TutorialStep() const;
    engine::Vec3 TutorialSlot(bool second) const;

    engine::Ref<ElementEntity> target;
    engine::Ref<ElementCard> clickedCard;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec2 lastMousePos{};
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // run-long global services
    Core::Interfaces::IVibrationHandler* vibrationHandler = nullptr;
    engine::Ref<engine::Component> commandHandler;
    engine::Ref<ChildPopupHandler> childPopupHandler;
    engine::Ref<AvoidElement::AvoidAreaHandler> avoidAreaHandler;
    InteractMode currentInteractMode = InteractMode::None;
    FingerInteract fingerInteract;
    BoardPieces pieces;
    BoardMerge merge{*this};
    engine::Subscription unlockListener;
    engine::ScopedSubscription avoidAreaListener;
};

}  // namespace Tolvarin::Runtime::UI
