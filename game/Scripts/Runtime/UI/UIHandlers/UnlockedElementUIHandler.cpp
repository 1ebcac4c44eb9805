/*
 * Plays one reveal per ShowElement call: fill in the content, activate the body, wait for a tap,
 * then fade out and deactivate. The tap and the routine meet in isEndPreview, which the button
 * sets and the routine polls through IsEndPreview. SetupPopup also restores the scale and alpha
 * that the previous closing animation changed, so the same objects serve each discovery in turn.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Runtime/UI/Popups/NewElementPopupEvent.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using DataAssets::ElementsSO;

void UnlockedElementUIHandler::Awake() {
    if (auto* button = tapToContinue.Get())
        continueListener = button->onClick.Subscribe([this] { TapToContinue(); });
    if (auto* button = tapToCompleteDescription.Get())
        completeListener = button->onClick.Subscribe([this] { TapToCompleteDescription(); });
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

// Finishes the typing without touching isEndPreview, so the reveal stays open until the continue
// button is tapped.
void UnlockedElementUIHandler::TapToCompleteDescription() {
    if (WriterEffect* writer = description.Get()) writer->CompleteWritter();
}

// Looks the component up on first use and keeps it; if the kept reference has died, the next call
// searches again.
NewElementPopupEvent* UnlockedElementUIHandler::PopupEvent() {
    if (!newElementPopupEvent) newElementPopupEvent = GetComponentInChildren<NewElementPopupEvent>(true);
    return newElementPopupEvent.Get();
}

void UnlockedElementUIHandler::SetupPopup(int elementId) {
    ElementsSO& catalogue = ElementsSO::Instance();
    if (engine::FadeGroup* body = popup.Get()) {
        // The last reveal ended at scale 1.5 and alpha 0, and without this reset the new one would
        // open enlarged and invisible.
        body->transform()->SetLocalScale(engine::Vec3::One());
        body->SetAlpha(1);
    }
    ElementArtView::ShowIcon(elementIcon.Get(), elementId);
    ElementArtView::ShowBackground(elementBackground.Get(), elementId);
    if (engine::Text* name = elementName.Get()) name->SetText(catalogue.GetNameById(elementId).value_or(""));
    if (WriterEffect* writer = description.Get()) writer->SetContent(catalogue.GetDescriptionById(elementId));
}

engine::Routine UnlockedElementUIHandler::ShowElement(int elementId, int count) {
    // The content goes in before the body is activated, because activation starts the typing.
    SetupPopup(elementId);
    // Cleared before the wait; a tap left over from the previous reveal would otherwise end this
    // one immediately.
    isEndPreview = false;
    sceneObject()->SetActive(true);
    if (engine::FadeGroup* body = popup.Get()) body->sceneObject()->SetActive(true);
    if (NewElementPopupEvent* events = PopupEvent()) {
        events->SetNameSound(ElementsSO::Instance().GetNameSoundByIdAsync(elementId));
        events->SetStampCount(count);
    }
    if (soundHandler) soundHandler->PlaySFXByPublicSource("NewElementSFX", 1.0f);

    Runtime::WaitForMember<UnlockedElementUIHandler> tapped{this, &UnlockedElementUIHandler::IsEndPreview};
    co_await tapped;

    // Fetched again after the wait, which lasts as long as the player likes and may outlive the
    // body.
    engine::FadeGroup* body = popup.Get();
    if (!body) {
        sceneObject()->SetActive(false);
        co_return;
    }
    // Scale and fade run side by side for the same fadeOutDur, so awaiting the fade alone covers
    // both.
    engine::Tweens::Scale(body->transform(), 1.5f, fadeOutDur);
    engine::Tween fade = engine::Tweens::Fade(body, 0, fadeOutDur)
                             .OnComplete([self = engine::Ref<UnlockedElementUIHandler>(this)] {
                                 // The weak reference makes the callback do nothing if the handler
                                 // is destroyed during the fade.
                                 if (UnlockedElementUIHandler* handler = self.Get()) handler->CloseBody();
                             });
    co_await fade;
}

void UnlockedElementUIHandler::CloseBody() {
    // The body is switched off as well as the root, so that the next ShowElement really re-enables
    // it and its typing starts again.
    if (engine::FadeGroup* body = popup.Get()) body->sceneObject()->SetActive(false);
    sceneObject()->SetActive(false);
}

engine::Routine UnlockedElementUIHandler::OnTurnOn() {
    co_await engine::NextFrame{};
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
