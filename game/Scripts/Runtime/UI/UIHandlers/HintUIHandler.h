#pragma once
// The hint popup: spends one hint to lay a makeable recipe out on the board, collects the free hints
// once the free-hint timer has run out, and grants hints for a rewarded advert. It redraws itself
// from the hint service's events while it is open. Each opening asks the advert manager for the
// bottom MREC and its close gives that request back, so the MREC stack stays paired however the
// popup closes. It must sit under the board controller's object, which it finds when it wakes.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Manager {
class HintManager;
}
namespace Tolvarin::Runtime::UI {
class MainSceneUIController;
class ReceiveHintFX;
}  // namespace Tolvarin::Runtime::UI

namespace Tolvarin::Runtime::UI::UIHandlers {

class HintUIHandler : public UIHandler {
  public:
    static constexpr const char* kOwnedFormat = "Owned: {}";
    static constexpr const char* kRewardFormat = "{} hints";
    static constexpr const char* kFreeDescriptionFormat = "every {} minutes";
    static constexpr const char* kRewardPlacement = "hint_popup";
    static constexpr const char* kRewardName = "hint_watch_ads";

    // Set by the builder.
    engine::Ref<PopupScale> popupScale;
    engine::Ref<engine::Text> ownedTxt;
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<engine::SceneObject> timerMask;    // shown while the free-hint timer runs
    engine::Ref<engine::SceneObject> getFreeBtn;   // shown once it has run out
    engine::Ref<engine::SceneObject> hintGrayBtn;  // over the use button while no hint is owned
    engine::Ref<engine::Text> adsRewardTxt;
    engine::Ref<engine::Text> freeRewardTxt;
    engine::Ref<engine::Text> freeDesTxt;
    engine::Ref<engine::Transform> receiveFxEndPos;
    engine::Ref<engine::Transform> receiveFxStartPos;
    engine::Ref<engine::SceneObject> closeBtn;
    engine::Ref<ReceiveHintFX> receiveHintFX;  // outside the popup, so it outlives the close

    // Bound to the popup's buttons by the builder.
    void UseBtnClick();
    void CloseBtnClick();
    void GetByReward();
    void GetFree();

    void OnHintCountChanged(int count) { UpdateVisualHintButton(count); }
    void OnTimeToFreeChanged(int timeToFree) { UpdateVisualByTimeToFree(timeToFree); }
    void UpdateVisualHintButton(int count);
    void UpdateVisualByTimeToFree(int timeToFree);
    void ReceiveFx();
    void CloseBtnShow(bool isShow);

    void TurnOff() override;
    engine::Routine OnTurnOn() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayClick() const;
    void GiveMrecBack();

    engine::Ref<MainSceneUIController> mainSceneUIController;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // run-long global services
    Manager::HintManager* hintManager = nullptr;
    engine::ScopedSubscription countListener;
    engine::ScopedSubscription timeListener;
    // One MREC request per opening, given back once by the first close that follows it.
    bool mrecRequested = false;
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
