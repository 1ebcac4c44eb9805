/*
 * Shows one of three bodies under a single popup object and routes their buttons to the mission,
 * hint and advert services. ShowPopup finds the services, checks the mission's state, turns the
 * popup on and then dresses the chosen body. The buttons end in TurnOff, for the formula only once
 * its reward is granted, except Accept, which runs a flight tween and deactivates the object
 * itself. OnDisable is where these paths meet, so the advert request and the endless claim tween
 * are ended there.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/MissionUIHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/Effects/UIElementToggler.h"
#include "game/Scripts/Runtime/UI/Mission/MissionBar.h"
#include "game/Scripts/Runtime/UI/Popups/PopupAdverts.h"
#include "game/Scripts/Utils/Brasko/StringUtility.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using Manager::MissionManager;
using State = MissionManager::Mission::State;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kDimFadeSeconds = 0.1f;
constexpr float kClaimPopSeconds = 0.5f;
constexpr float kClaimPulseSeconds = 1.0f;
constexpr float kClaimPulseScale = 1.2f;

std::string TargetName(int id) {
    return StringUtility::ToTitleCase(DataAssets::ElementsSO::Instance().GetNameById(id).value_or(""));
}

}  // namespace

MissionUIHandler::MissionUIHandler() : adverts(std::make_shared<PopupAdverts>()) {}
MissionUIHandler::~MissionUIHandler() = default;

void MissionUIHandler::SetAdverts(std::shared_ptr<PopupAdverts> value) {
    // Null is replaced by a default object, so adverts is never null and the other methods call it
    // without a test.
    adverts = value ? std::move(value) : std::make_shared<PopupAdverts>();
}

void MissionUIHandler::Awake() {
    FindServices();
}

// The popup is first asked to show while its object is still inactive, before its Awake.
void MissionUIHandler::FindServices() {
    // Runs from Awake and from ShowPopup; once the mission manager is found the lookups are not
    // repeated, and until then each call tries them all again.
    if (missionManager) return;
    ServiceContainer& registry = ServiceContainer::Global();
    registry.TryGet(missionManager);
    registry.TryGet(hintManager);
    registry.TryGet(soundHandler);
    mainSceneUIController = GetComponentInParent<MainSceneUIController>(true);
}

void MissionUIHandler::OnDisable() {
    // The claim button's pulse loops without end, so it has to be killed when the popup goes.
    if (engine::Transform* claim = claimBtnComplete.Get()) engine::Tweens::KillAll(claim);
    if (!isShowMrec) return;
    engine::Log::Debug("???????");
    isShowMrec = false;
    adverts->UndoMrecState();
}

// The state may have moved on between the request and the opening. A failure needs the Countdown
// state, no support used and a countdown at or below 0: a value of 5 refuses it, 0 lets it
// through. A missing manager or mission gives false for every type, which lets ShowPopup use both
// pointers without testing them.
bool MissionUIHandler::MissionStillCalls(PopupType popupType) const {
    const MissionManager::Mission* mission = missionManager ? missionManager->CurrentMission() : nullptr;
    switch (popupType) {
        case PopupType::NewMission:
            return mission && mission->currentState == State::Deactive;
        case PopupType::MissionFaild:
            return mission && mission->currentState == State::Countdown && !mission->useSupport &&
                   missionManager->Countdown() <= 0;
        case PopupType::MissionComplete:
            return mission != nullptr;
    }
    return false;
}

// Returns the first entry of the asked type, or null when there is none or its object is gone;
// callers have to test the result.
engine::SceneObject* MissionUIHandler::Body(PopupType popupType) const {
    for (const PopupRef& ref : popupRefs)
        if (ref.popupType == popupType) return ref.popup.Get();
    return nullptr;
}

PopupScale* MissionUIHandler::BodyScale(PopupType popupType) const {
    engine::SceneObject* body = Body(popupType);
    return body ? body->GetComponent<PopupScale>() : nullptr;
}

void MissionUIHandler::PlayClick() const {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
}

void MissionUIHandler::ShowPopup(PopupType popupType) {
    FindServices();
    // Checked before TurnOn, so a stale request leaves the object inactive.
    if (!MissionStillCalls(popupType)) return;
    TurnOn();
    // Accept fades the dim to 0, so it has to be made opaque again for the next opening.
    if (engine::FadeGroup* dim = dimedFadeGroup.Get()) dim->SetAlpha(1);
    const MissionManager::Mission* mission = missionManager->CurrentMission();
    const int target = mission->missionTarget;
    for (const PopupRef& ref : popupRefs) {
        engine::SceneObject* body = ref.popup.Get();
        if (!body) continue;
        // Accept's flight leaves the offer's body at the mission bar with scale 0; without this
        // reset it would be invisible the next time it is offered.
        body->transform()->SetLocalPosition({});
        body->transform()->SetLocalScale({1, 1, 1});
        body->SetActive(ref.popupType == popupType);
    }

    switch (popupType) {
        case PopupType::MissionComplete:
            if (engine::Transform* claim = claimBtnComplete.Get()) {
                // An earlier pop or pulse would compete with the new tween for the same scale.
                engine::Tweens::KillAll(claim);
                claim->SetLocalScale({0, 0, 0});
                // Grows from 0 to 1 in half a second, slightly overshooting on the way. The pulse
                // starts only on completion, so it swings between 1 and 1.2, one second each way,
                // from a settled size.
                engine::Tweens::Scale(claim, 1.0f, kClaimPopSeconds)
                    .SetEase(engine::Ease::OutBack)
                    .SetUnscaled()
                    .OnComplete([button = engine::Ref<engine::Transform>(claim)] {
                        if (engine::Transform* t = button.Get())
                            engine::Tweens::Scale(t, kClaimPulseScale, kClaimPulseSeconds)
                                .SetLoops(-1, engine::LoopType::Yoyo)
                                .SetUnscaled();
                    });
            }
            ElementArtView::ShowBackground(backgroundTargetComplete.Get(), target);
            ElementArtView::ShowIcon(iconTargetComplete.Get(), target);
            if (engine::Text* name = nameTargetComplete.Get()) name->SetText(TargetName(target));
            return;  // the complete popup asks for no advert
        case PopupType::NewMission: {
            const int count = missionManager->MissionCount();
            // The first mission (count 1) shows the hand and no close button, so it can only be
            // accepted; from count 2 on the close button shows and the hand does not.
            if (engine::SceneObject* close = closeBtnNewMission.Get()) close->SetActive(count > 1);
            if (engine::SceneObject* hand = handNewMission.Get()) hand->SetActive(count == 1);
            ElementArtView::ShowIcon(iconTargetNewMission.Get(), target);
            if (engine::Text* name = nameTargetNewMission.Get()) name->SetText(TargetName(target));
            break;
        }
        case PopupType::MissionFaild:
            break;
    }
    // Only the offer and the failure get this far; the flag is what tells OnDisable that there is
    // a request to undo.
    isShowMrec = true;
    adverts->ShowBottomMrec();
}

engine::Routine MissionUIHandler::OnTurnOn() {
    co_await engine::NextFrame{};
}

void MissionUIHandler::AcceptBtnClick() {
    if (missionManager) missionManager->AcceptMission();
    PlayClick();
    engine::SceneObject* body = Body(PopupType::NewMission);
    // Blocks further taps during the half-second flight; close turns raycasts on again for the
    // next opening.
    if (engine::FadeGroup* group = FadeGroup()) group->SetBlocksRaycasts(false);
    if (engine::FadeGroup* dim = dimedFadeGroup.Get())
        engine::Tweens::Fade(dim, 0, kDimFadeSeconds).SetUnscaled();
    // The bar slides in from off screen as the body flies, so the flight aims at where it rests.
    engine::Vec3 destination = body ? body->transform()->position() : engine::Vec3{};
    if (Mission::MissionBar* bar = missionBar.Get()) {
        auto* toggler = bar->sceneObject()->GetComponent<UIElementToggler>();
        // With no toggler the bar's current position is used, and with no bar the body shrinks
        // where it stands.
        destination = toggler ? toggler->InitPosition() : bar->transform()->position();
    }
    // Deactivates the object directly instead of calling TurnOff, since the flight has already
    // taken the body away; OnDisable still runs and undoes the advert request. The Ref covers a
    // popup destroyed during the flight.
    auto close = [self = engine::Ref<MissionUIHandler>(this)] {
        MissionUIHandler* popup = self.Get();
        if (!popup) return;
        popup->sceneObject()->SetActive(false);
        if (engine::FadeGroup* group = popup->FadeGroup()) group->SetBlocksRaycasts(true);
    };
    // With no body there is no tween to call close on completion, so it is called at once.
    if (!body) {
        close();
        return;
    }
    engine::Tweens::Move(body->transform(), destination, kFlightSeconds).SetUnscaled();
    // Move and scale last equally long, so the end of this one also marks the end of the flight.
    engine::Tweens::Scale(body->transform(), 0.0f, kFlightSeconds).SetUnscaled().OnComplete(close);
}

void MissionUIHandler::CloseBtnNewMissionClick() {
    TurnOff();
    if (missionManager) missionManager->EndedMission();
    PlayClick();
}

void MissionUIHandler::ClaimBtnClick() {
    // The hints are credited before any animation starts: 3 owned become 7 at once, whatever
    // happens to the effect.
    if (hintManager) hintManager->SetHintCount(hintManager->HintCount() + kClaimHints);
    if (ReceiveHintFX* fx = receiveHintFX.Get()) fx->Show(kClaimHints, nullptr, nullptr, true);
    if (PopupScale* scale = BodyScale(PopupType::MissionComplete)) scale->ScaleIn();
    TurnOff();
    PlayClick();
}

void MissionUIHandler::FormulaBtnClick() {
    // Nothing is closed here; the failure popup stays up until the reward callback runs
    // OnFormulaRewarded.
    adverts->ShowReward(
        [self = engine::Ref<MissionUIHandler>(this)] {
            if (MissionUIHandler* popup = self.Get()) popup->OnFormulaRewarded();
        },
        kFormulaPlacement, kFormulaReward);
    PlayClick();
}

void MissionUIHandler::OnFormulaRewarded() {
    if (missionManager) {
        missionManager->UseSupportMission();
        // Read after the support call, so the highlighted recipe belongs to the mission current at
        // that point. With no mission or board the highlight is skipped, but the popup still
        // closes.
        const MissionManager::Mission* mission = missionManager->CurrentMission();
        if (MainSceneUIController* board = mainSceneUIController.Get(); board && mission)
            board->HintByRecipe(mission->missionRecipe, Core::Enums::ElementHightlightType::Formula);
    }
    if (PopupScale* scale = BodyScale(PopupType::MissionFaild)) scale->ScaleIn();
    TurnOff();
    if (auto* analytics = VeskoSDK::Ads::Core::FirebaseService::Instance())
        analytics->LogEvent("btn_formula_ads", {});
}

void MissionUIHandler::CloseBtnFailedClick() {
    if (PopupScale* scale = BodyScale(PopupType::MissionFaild)) scale->ScaleIn();
    TurnOff();
    // Giving up ends the mission, whereas the formula path marks it as supported and keeps it
    // going.
    if (missionManager) missionManager->EndedMission();
    PlayClick();
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
