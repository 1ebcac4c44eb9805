#pragma once
// The first-launch tutorial over the real board. When the scene starts with only the starting
// elements discovered it walks the player through a fixed series of steps: drag Water onto the
// board, drag Fire, merge them, read the reveal, merge five times while a bar fills, open a gift box
// of two hints, then open the hint popup and press its use button while a highlight hole frames each
// button. The board reads CurrentStep (and End1/End2) to narrow its input and reports the player's
// progress through EndStep1..3 and the queued merge count. The end of the merge phase marks the
// tutorial done in the player record. Every milestone is a one-time funnel event.
//
// The hint-popup pointers come only when there is something to hint and a hint to spend; otherwise
// the tutorial ends there with the popup's close button shown, so the player is never locked in.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace Tolvarin::Manager {
class GameManager;
}
namespace Tolvarin::Runtime::UI::UnlockedElementList {
class UnlockedElementHandle;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class HintUIHandler;
class OpenGiftboxUIHandler;
class UnlockedElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers

namespace Tolvarin::Runtime::UI::Tutorial {

class UnmaskController;

class TutorialWindow : public engine::Component {
  public:
    enum class Step { None = 0, BaseTut_1 = 1, BaseTut_2 = 2, BaseTut_3 = 3, BaseTut_4 = 4, MergeTut = 5 };

    static constexpr int BaseTut_1_Target_Id = 1;
    static constexpr int BaseTut_2_Target_Id = 2;
    static constexpr int kMergesToCount = 5;
    static constexpr int kGiftHints = 2;
    static constexpr std::string_view Des_1 = "Drag Water Element onto the board";
    static constexpr std::string_view Des_2 = "Drag Fire Element onto the board";
    static constexpr std::string_view Des_3 = "Drag & Drop to merge 2 elements";
    // Where the tap hand sits from the control it points at (world units), and the holes' sizes
    // (canvas units).
    static constexpr engine::Vec3 kTapHandOffset{0.2f, -0.2f, 0};
    static constexpr engine::Vec2 kHintButtonHole{140, 140};
    static constexpr engine::Vec2 kUseButtonHole{350, 150};

    // Set by the builder.
    engine::Ref<engine::SceneObject> dimed;
    engine::Ref<engine::SceneObject> dragHand;
    engine::Ref<engine::SceneObject> tapHand;
    engine::Ref<engine::Transform> end1;
    engine::Ref<engine::Transform> end2;
    engine::Ref<engine::SceneObject> mergeProcess;
    engine::Ref<engine::Image> mergeProcessFill;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Transform> hintBtn;
    engine::Ref<engine::Transform> useHintBtn;
    engine::Ref<UnlockedElementList::UnlockedElementHandle> unlockedElementHandle;
    engine::Ref<UIHandlers::UnlockedElementUIHandler> unlockedElementUIHandler;
    engine::Ref<UIHandlers::OpenGiftboxUIHandler> openGiftboxUIHandler;
    engine::Ref<UnmaskController> unmaskController;
    engine::Ref<UIHandlers::HintUIHandler> hintUIHandler;

    Step CurrentStep() const { return currentStep; }
    engine::Transform* End1() const { return end1.Get(); }
    engine::Transform* End2() const { return end2.Get(); }
    int CurrentMergeCount() const { return currentMergeCount; }

    void StartStep1();
    void StartStep2();
    void StartStep3();
    void StartStep4() { StartRoutine(Step4_IE()); }
    void StartStep5();
    void StartStep6() { StartRoutine(Step6_IE()); }
    void StartStep7() { StartRoutine(Step7_IE()); }
    // Called by the board when the player has done steps 1, 2 and 3.
    void EndStep1();
    void EndStep2();
    void EndStep3();
    // One counted drop of the merge phase (the queued merge-count command); outside it, nothing.
    void IncreaseMergeCount();
    void UpdateProcessBar();
    void EndStep5();

    void ShowDescription(std::string_view text);
    void HideDescription();
    // Loops the drag hand from `start` to `end` (world points) until the next call replaces it.
    void DragHand(engine::Vec2 start, engine::Vec2 end);
    void TapHandShow(engine::Vec3 pos);
    // Shows the tap hand on `target` and frames it with a hole of `hole` canvas units, until the hand
    // hides. Icons that would pull the eye elsewhere keep still while PointsAt names their button.
    void PointAt(engine::Transform* target, engine::Vec2 hole);
    bool PointsAt(const engine::Transform* target) const { return target && pointedAt.Get() == target; }

  protected:
    void Start() override;

  private:
    engine::Routine Start_IE();
    engine::Routine Step4_IE();
    engine::Routine Step6_IE();
    engine::Routine Step7_IE();
    engine::Routine DragHand_IE(engine::Vec2 start, engine::Vec2 end);
    // The world point of the list card of element `id`; `fallback` when the list does not show it.
    engine::Vec2 CardPosition(int id, engine::Vec2 fallback) const;
    engine::Vec2 AnchorPosition(const engine::Ref<engine::Transform>& anchor) const;
    bool CanPointAtUseButton() const;
    void EndAtHintPopup();
    void HideTapHand();
    void SetCloseButtonShown(bool shown);
    static void LogFunnel(const char* eventName);

    Manager::GameManager* gameManager = nullptr;  // a run-long global service
    Step currentStep = Step::None;
    engine::RoutineHandle dragHandCor;
    engine::Ref<engine::Transform> pointedAt;
    int currentMergeCount = 0;
};

}  // namespace Tolvarin::Runtime::UI::Tutorial
