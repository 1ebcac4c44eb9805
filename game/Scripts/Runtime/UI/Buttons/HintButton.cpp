/*
 * Mirrors the hint service on the button. Start paints the count and the free-hint state once,
 * then two subscriptions repaint them on change. The shake is instead decided every frame, from
 * the stored `freeHintWaiting` and the tutorial's hand, which is polled.
 */
#include "game/Scripts/Runtime/UI/Buttons/HintButton.h"

#include <string>

#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::Buttons {

void HintButton::Start() {
    hintManager = ServiceContainer::Global().Get<Manager::HintManager>();
    // Without the service the labels and icons keep their built look and `freeHintWaiting` stays
    // false, so the shake stays off; a tap still opens the popup.
    if (!hintManager) return;
    UpdateHintAmount(hintManager->HintCount());
    timeListener = hintManager->OnTimeToFreeChanged.Subscribe([this](int t) { OnTimeToFreeChanged(t); });
    countListener = hintManager->OnHintCountChanged.Subscribe([this](int count) { UpdateHintAmount(count); });
    UpdateVisualByTimeToFree(hintManager->TimeToFree());
}

void HintButton::UpdateHintAmount(int amount) {
    if (engine::Text* label = hintAmountTxt.Get()) label->SetText(std::to_string(amount));
}

void HintButton::Update() {
    const Tutorial::TutorialWindow* tutorial = tutorialWindow.Get();
    const bool pointedAt = tutorial && tutorial->PointsAt(transform());
    if (Brasko::ShakeIcon* shake = shakeIcon.Get()) shake->SetEnabled(freeHintWaiting && !pointedAt);
}

void HintButton::UpdateVisualByTimeToFree(int timeToFree) {
    // Only exactly 0 counts as ready: at 0 the badge replaces the default icon, at 30 the default
    // icon is back.
    freeHintWaiting = timeToFree == 0;
    if (engine::SceneObject* badge = noti.Get()) badge->SetActive(timeToFree == 0);
    if (engine::SceneObject* icon = defaultIcon.Get()) icon->SetActive(timeToFree != 0);
}

void HintButton::OnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    if (UIHandlers::HintUIHandler* popup = hintUIHandler.Get()) popup->TurnOn();
}

}  // namespace Tolvarin::Runtime::UI::Buttons
