/*
 * Carries a gift of hints from the closed box to the credited stock. Show stores the amount and
 * resets the visuals before turning the popup on; after that, button clicks and finish callbacks
 * drive each stage, so no routine runs here. hintAmount links the two ends: it fills the label at
 * the start and is added to the stock at the finish, so it must not change in between. Each stage
 * shows what the next one needs and hides what is done, which is why VisualInit has to undo what
 * the last run left behind.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"

#include <fmt/format.h>

#include "engine/store/SaveStore.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using VeskoSDK::Ads::Core::FirebaseService;
using VeskoSDK::Ads::Runtime::AnalyticController;

// The listeners capture a raw this, which is sound because the ScopedSubscription members that
// hold them belong to this same object.
void OpenGiftboxUIHandler::Awake() {
    if (engine::Button* open = openGiftboxBtn.Get())
        openListener = open->onClick.Subscribe([this] { OpenGiftbox(); });
    if (engine::Button* end = endBtn.Get()) endListener = end->onClick.Subscribe([this] { End(); });
    if (engine::UIParticles* fx = rewardFx.Get())
        rewardFxListener = fx->onFinished.Subscribe([this] { OnRewardFxSuccess(); });
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
    hintManager = ServiceContainer::Global().Get<Manager::HintManager>();
    // The flag defaults to true, so an install that has not saved it keeps its hands; once false
    // is stored they are hidden from the start.
    if (!engine::SaveStore::Main().Load<bool>(FirstTimeOpenGiftbox, true)) OffAllHand();
}

// Hides the hands on every deactivation, including the one in OnRewardFxSuccess; no method here
// turns them on again.
void OpenGiftboxUIHandler::OnDisable() {
    OffAllHand();
}

engine::Routine OpenGiftboxUIHandler::OnTurnOn() {
    co_return;
}

void OpenGiftboxUIHandler::Show(int amount) {
    hintAmount = amount;
    VisualInit();
    TurnOn();
}

// Reverses the end state of an earlier run, in which End hid the box, cleared the dimmer and
// switched the effect on, and OpenGiftbox hid the open button.
void OpenGiftboxUIHandler::VisualInit() {
    // The effect must be inactive here so that activating it in End starts it afresh.
    if (engine::UIParticles* fx = rewardFx.Get()) fx->sceneObject()->SetActive(false);
    if (engine::FadeGroup* dim = dimed.Get()) dim->SetAlpha(1);
    if (engine::Timeline* box = giftbox.Get()) {
        box->SetInteger(GiftboxStateHashId, static_cast<int>(State::Idle));
        box->sceneObject()->SetActive(true);
    }
    // An amount of 2 gives "Wow, you get 2 hints", and 1 gives "Wow, you get 1 hint".
    if (engine::Text* label = rewardDes.Get())
        label->SetText(fmt::format(kRewardFormat, hintAmount, hintAmount > 1 ? "hints" : "hint"));
    if (engine::Button* open = openGiftboxBtn.Get()) open->sceneObject()->SetActive(true);
}

void OpenGiftboxUIHandler::OpenGiftbox() {
    if (engine::Timeline* box = giftbox.Get())
        box->SetInteger(GiftboxStateHashId, static_cast<int>(State::Unbox));
    // Hiding the button at once keeps a second tap from replaying the confetti sound.
    if (engine::Button* open = openGiftboxBtn.Get()) open->sceneObject()->SetActive(false);
    if (soundHandler) soundHandler->PlaySFXByPublicSource("sfx_confetti", 1.0f);
}

void OpenGiftboxUIHandler::OnOpenGiftboxSuccess() {
    if (engine::Button* end = endBtn.Get()) end->sceneObject()->SetActive(true);
}

void OpenGiftboxUIHandler::End() {
    if (engine::Button* end = endBtn.Get()) end->sceneObject()->SetActive(false);
    if (engine::Timeline* box = giftbox.Get()) box->sceneObject()->SetActive(false);
    if (engine::FadeGroup* dim = dimed.Get()) dim->SetAlpha(0);
    if (engine::UIParticles* fx = rewardFx.Get()) fx->sceneObject()->SetActive(true);

    if (FirebaseService* analytics = FirebaseService::Instance())
        analytics->LogEventFTUE("FTUE_get_hint_end_tut", {});
    engine::SaveStore& save = engine::SaveStore::Main();
    // The saved flag guards just the attribution event, so later boxes leave here once that event
    // has been handed over.
    if (save.Load<bool>(FtueSuccessAfEventKey, false)) return;
    // The attribution front queues events sent before consent, so the flag is set once it took it.
    AnalyticController* controller = AnalyticController::Instance();
    auto mmp = controller ? controller->GetMmpService() : nullptr;
    // Leaving without saving the flag lets the next box try again when the service was not
    // available.
    if (!mmp) return;
    mmp->TrackCustomEvent(
        "tutorial_completion",
        VeskoSDK::Ads::Runtime::AnalyticServices::MmpService::EventValues{{"af_success", "success"}}, true);
    save.Save(FtueSuccessAfEventKey, true);
}

void OpenGiftboxUIHandler::OnRewardFxSuccess() {
    // Deactivating first releases whoever waits for this object; the lines below still run, as
    // this is a plain callback and not a routine.
    sceneObject()->SetActive(false);
    if (hintManager) hintManager->SetHintCount(hintManager->HintCount() + hintAmount);
    if (ReceiveHintFX* fx = receiveHintFX.Get()) fx->Show(hintAmount, nullptr, nullptr, true);
}

void OpenGiftboxUIHandler::OffAllHand() {
    for (const auto& hand : hands)
        if (engine::SceneObject* object = hand.Get()) object->SetActive(false);
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
