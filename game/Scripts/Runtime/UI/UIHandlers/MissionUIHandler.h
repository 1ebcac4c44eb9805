#pragma once
// The mission popups: one popup root over a dimmed backdrop with three bodies, the offer of a new
// mission, the mission complete and the mission failed. Only the popup queue's mission command opens
// it (ShowPopup), and the command waits until the popup's object is inactive, which every button's
// path reaches: Accept flies the offer's body into the mission bar and switches the popup off, the
// other buttons fade it out. The offer and the failure ask for the bottom MREC while open; the
// request is undone when the popup's object is disabled, however it closed.
//
// ShowPopup re-checks the mission first: an offer needs a mission still offered, a failure one still
// failed and not yet supported; otherwise the popup does not open at all (a mission won while its
// failure waited never shows "failed", and no rewarded advert is offered for it).

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/UIHandler.h"

class PopupScale;

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Manager {
class HintManager;
class MissionManager;
}  // namespace Tolvarin::Manager
namespace Tolvarin::Runtime::UI {
class MainSceneUIController;
class PopupAdverts;
class ReceiveHintFX;
}  // namespace Tolvarin::Runtime::UI
namespace Tolvarin::Runtime::UI::Mission {
class MissionBar;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class MissionUIHandler : public UIHandler {
  public:
    enum class PopupType { NewMission = 0, MissionComplete = 1, MissionFaild = 2 };
    struct PopupRef {
        PopupType popupType;
        engine::Ref<engine::SceneObject> popup;
    };

    static constexpr int kClaimHints = 4;
    static constexpr const char* kFormulaPlacement = "Formula in mission faild";
    static constexpr const char* kFormulaReward = "formula";

    // Set by the builder. The complete and failed bodies carry a PopupScale.
    std::vector<PopupRef> popupRefs;
    engine::Ref<engine::Image> iconTargetNewMission;
    engine::Ref<engine::Text> nameTargetNewMission;
    engine::Ref<engine::SceneObject> closeBtnNewMission;
    engine::Ref<engine::SceneObject> handNewMission;
    engine::Ref<engine::Image> iconTargetComplete;
    engine::Ref<engine::Text> nameTargetComplete;
    engine::Ref<engine::Transform> claimBtnComplete;
    engine::Ref<engine::Image> backgroundTargetComplete;
    engine::Ref<engine::FadeGroup> dimedFadeGroup;
    engine::Ref<Mission::MissionBar> missionBar;
    // Not under this popup: it outlives the popup's close by a second.
    engine::Ref<ReceiveHintFX> receiveHintFX;

    MissionUIHandler();
    ~MissionUIHandler() override;

    // Opens the popup with the body of `popupType` (see above for when it does not open).
    void ShowPopup(PopupType popupType);
    void AcceptBtnClick();
    void CloseBtnNewMissionClick();
    void ClaimBtnClick();
    void FormulaBtnClick();
    void CloseBtnFailedClick();

    engine::Routine OnTurnOn() override;

    // Where the MREC and rewarded requests go (the advert manager unless a test replaces it).
    void SetAdverts(std::shared_ptr<PopupAdverts> adverts);
    bool IsShowMrec() const { return isShowMrec; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void FindServices();
    bool MissionStillCalls(PopupType popupType) const;
    engine::SceneObject* Body(PopupType popupType) const;
    PopupScale* BodyScale(PopupType popupType) const;
    void PlayClick() const;
    void OnFormulaRewarded();

    bool isShowMrec = false;
    std::shared_ptr<PopupAdverts> adverts;
    Manager::MissionManager* missionManager = nullptr;  // run-long global services
    Manager::HintManager* hintManager = nullptr;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;
    engine::Ref<MainSceneUIController> mainSceneUIController;
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
