/*
 * Leaves the hint count and the free timer in the hint manager: buttons act on the manager, and
 * the labels follow through two events subscribed in OnEnable. Awake has to find the manager
 * first, because OnEnable does nothing without it. One flag records the advert request, and both
 * TurnOff and OnDisable settle it through GiveMrecBack.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"

#include <fmt/format.h>

#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using VeskoSDK::Ads::Core::FirebaseService;
using VeskoSDK::Ads::Runtime::AdManager;

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
void Log(const char* eventName) {
    if (FirebaseService* analytics = FirebaseService::Instance()) analytics->LogEvent(eventName, {});
}

}  // namespace

void HintUIHandler::Awake() {
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
    hintManager = ServiceContainer::Global().Get<Manager::HintManager>();
    const std::string reward = fmt::format(kRewardFormat, hintManager->GetHintPerOnce());
    SetText(freeRewardTxt, reward);
    SetText(adsRewardTxt, reward);
    SetText(freeDesTxt, fmt::format(kFreeDescriptionFormat, hintManager->WaitFreeHintDuration()));
    mainSceneUIController = GetComponentInParent<MainSceneUIController>(true);
}

void HintUIHandler::OnEnable() {
    if (!hintManager) return;
    // Both lambdas hold a plain this, so OnDisable has to reset the subscriptions.
    countListener =
        hintManager->OnHintCountChanged.Subscribe([this](int count) { OnHintCountChanged(count); });
    timeListener = hintManager->OnTimeToFreeChanged.Subscribe([this](int t) { OnTimeToFreeChanged(t); });
    // Changes made while the popup was disabled did not reach it, so the current values are drawn
    // once by hand.
    UpdateVisualHintButton(hintManager->HintCount());
    UpdateVisualByTimeToFree(hintManager->TimeToFree());
}

void HintUIHandler::OnDisable() {
    countListener.Reset();
    timeListener.Reset();
    // Switched off without a TurnOff (an ancestor, the scene going): the request still goes back.
    GiveMrecBack();
}

void HintUIHandler::GiveMrecBack() {
    // A normal close comes here twice, from TurnOff and then from OnDisable; the cleared flag
    // makes the second call do nothing.
    if (!mrecRequested) return;
    if (AdManager* ads = AdManager::Instance()) ads->UndoMrecState();
    mrecRequested = false;
}

void HintUIHandler::UpdateVisualHintButton(int count) {
    SetShown(hintGrayBtn, count < 1);
    SetText(ownedTxt, fmt::format(kOwnedFormat, count));
}

// The two tests are exact opposites for whole numbers: at 1 the mask shows and the button is
// hidden, at 0 the reverse, so the two never show together.
void HintUIHandler::UpdateVisualByTimeToFree(int timeToFree) {
    SetShown(timerMask, timeToFree > 0);
    SetText(timerTxt, GameUtils::TimeToText(timeToFree));
    SetShown(getFreeBtn, timeToFree < 1);
}

engine::Routine HintUIHandler::OnTurnOn() {
    // ScaleOut plays at opening and ScaleIn at closing.
    if (PopupScale* scale = popupScale.Get()) scale->ScaleOut();
    // Opening again while already open must not stack a second request, since only one is undone.
    if (!mrecRequested) {
        if (AdManager* ads = AdManager::Instance()) ads->ShowBottomMrec();
        mrecRequested = true;
    }
    co_await engine::NextFrame{};
}

void HintUIHandler::TurnOff() {
    if (PopupScale* scale = popupScale.Get()) scale->ScaleIn();
    GiveMrecBack();
    UIHandler::TurnOff();
}

void HintUIHandler::PlayClick() const {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
}

void HintUIHandler::UseBtnClick() {
    if (!hintManager || hintManager->HintCount() < 1) return;
    MainSceneUIController* board = mainSceneUIController.Get();
    // The board is tried before anything is paid: with 3 hints owned, a laid-out recipe leaves 2,
    // while a refusal keeps all 3 and leaves the popup open.
    if (!board || !board->TryHint()) return;
    PlayClick();
    hintManager->SetHintCount(hintManager->HintCount() - 1);
    TurnOff();
    Log("hint_used");
}

void HintUIHandler::CloseBtnClick() {
    PlayClick();
    TurnOff();
}

void HintUIHandler::GetByReward() {
    PlayClick();
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The reward arrives later, so the callback holds a Ref and reads the count at that moment
    // instead of capturing it at the click.
    ads->ShowReward(
        [self = engine::Ref<HintUIHandler>(this)] {
            HintUIHandler* popup = self.Get();
            if (!popup || !popup->hintManager) return;
            popup->hintManager->SetHintCount(popup->hintManager->HintCount() +
                                             popup->hintManager->GetHintPerOnce());
            popup->ReceiveFx();
            Log("hint_watch_ads");
        },
        {}, kRewardPlacement, kRewardName);
}

void HintUIHandler::GetFree() {
    PlayClick();
    if (!hintManager) return;
    // The count is not set here, unlike in GetByReward; the claim is handed to the manager.
    hintManager->OnGetFreeHint();
    ReceiveFx();
    Log("hint_get_free");
}

// Only plays the effect and grants nothing, so callers change the count themselves. Without a
// manager the amount falls back to the static HintPerOnce.
void HintUIHandler::ReceiveFx() {
    if (ReceiveHintFX* fx = receiveHintFX.Get())
        fx->Show(hintManager ? hintManager->GetHintPerOnce() : Manager::HintManager::HintPerOnce,
                 receiveFxStartPos.Get(), receiveFxEndPos.Get(), false);
}

void HintUIHandler::CloseBtnShow(bool isShow) {
    SetShown(closeBtn, isShow);
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
