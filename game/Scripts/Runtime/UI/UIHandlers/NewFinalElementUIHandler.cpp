/*
 * Plays the celebration's pop-in and zoom-out around a saved first-time flag. Awake loads and
 * spends the flag, and the first OnTurnOn uses it for the hand. The tap clears isShowing before
 * the fade begins, so whoever polls it need not wait for the fade.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/NewFinalElementUIHandler.h"

#include "engine/store/SaveStore.h"
#include "engine/tween/TransformTweens.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

namespace {

constexpr float kDecorSeconds = 0.5f;
constexpr float kZoomOut = 5;

}  // namespace

void NewFinalElementUIHandler::Awake() {
    engine::SaveStore& save = engine::SaveStore::Main();
    // A key never saved loads as true.
    isFirstTime = save.Load<bool>(IsFirstTime, true);
    if (isFirstTime) save.Save(IsFirstTime, false);
    // Last: a missing sound service throws here (a set-up fault the engine logs).
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

engine::Routine NewFinalElementUIHandler::OnTurnOn() {
    isShowing = true;
    if (engine::Transform* decor = middleDecor.Get()) {
        decor->SetLocalScale(engine::Vec3{0, 0, 0});
        engine::Tweens::Scale(decor, 1.0f, kDecorSeconds).SetEase(engine::Ease::OutBack);
    }
    // TurnOff leaves the popup at scale 5, so each opening resets it.
    transform()->SetLocalScale(engine::Vec3::One());
    if (engine::SceneObject* pointer = hand.Get()) pointer->SetActive(isFirstTime);
    // Awake does not run again for later openings in the same run, so the flag is cleared here
    // too.
    isFirstTime = false;
    co_await engine::NextFrame{};
}

void NewFinalElementUIHandler::TapToOpenBtnClick() {
    isShowing = false;
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    TurnOff();
}

void NewFinalElementUIHandler::TurnOff() {
    UIHandler::TurnOff();
    // Uses the fade's own duration, so zoom and fade run side by side.
    engine::Tweens::Scale(transform(), kZoomOut, fadeOutDur);
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
