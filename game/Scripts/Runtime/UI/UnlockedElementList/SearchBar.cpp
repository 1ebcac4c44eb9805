/*
 * Runs the bar as a three-state machine: toggle clicks and the pointer check in Update both go
 * through ChangeState, which holds Animing until the width tween completes. Text changes take a
 * separate path, where each one restarts a single delayed routine that hands the text to the list
 * handle and reloads it. Closing sends an empty text down that same path, so the list's filter is
 * cleared after the usual delay.
 */
#include "game/Scripts/Runtime/UI/UnlockedElementList/SearchBar.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UnlockedElementList {

void SearchBar::Awake() {
    rect = sceneObject()->transformAs<engine::RectTransform>();
    mainCamera = Brasko::GameUtilities::Camera();
    if (engine::Button* button = toggleBtn.Get())
        toggleListener = button->onClick.Subscribe([this] { ToggleBtnClick(); });
    if (engine::InputField* field = inputField.Get())
        valueListener =
            field->onValueChanged.Subscribe([this](const std::string& value) { OnValueChange(value); });
    // Last: a missing sound service throws here (a set-up fault) and only silences the button.
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void SearchBar::OnDestroy() {
    toggleListener.Reset();
    valueListener.Reset();
}

void SearchBar::ToggleBtnClick() {
    // Tested before the sound, so a click during the animation is dropped silently.
    if (state == State::Animing) return;
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    ChangeState(state == State::Minimum ? State::Maximum : State::Minimum);
}

void SearchBar::ShowField(bool shown) {
    if (engine::InputField* field = inputField.Get()) field->sceneObject()->SetActive(shown);
}

void SearchBar::ChangeState(State target) {
    // A request made while the tween runs is dropped, not queued.
    if (target == state || state == State::Animing) return;
    state = State::Animing;
    ShowField(false);
    if (target == State::Minimum) {
        if (engine::InputField* field = inputField.Get()) field->SetText("");
        // Called directly so that clearing the filter does not depend on SetText raising the
        // change event; if it does, the second call just replaces the first pending routine.
        UpdateSearchKey("");
    }
    engine::RectTransform* bar = background.Get();
    // With nothing to animate the target state is set at once; otherwise no tween would ever end
    // Animing.
    if (!bar) {
        state = target;
        ShowField(target == State::Maximum);
        return;
    }
    widthTween.Kill();
    widthTween = engine::Tweens::SizeDelta(bar, {GetWidth(target), bar->sizeDelta().y}, 0.3f)
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([self = engine::Ref<SearchBar>(this), target] {
                         // The tween may finish after this component is gone, so it holds a Ref
                         // and tests it instead of capturing `this`.
                         SearchBar* searchBar = self.Get();
                         if (!searchBar) return;
                         searchBar->state = target;
                         searchBar->ShowField(target == State::Maximum);
                     });
}

float SearchBar::GetWidth(State target) const {
    // The open width is read from the component's own rectangle at each call, not from the
    // background being resized. With an own width of 600 the bar tweens to 600 and back to 120.
    if (target != State::Maximum) return MinimumWidth;
    const engine::RectTransform* own = rect.Get();
    return own ? own->rect().width : MinimumWidth;
}

void SearchBar::Update() {
    // The flag outlasts the keyboard: it stays set until a press on the open bar uses it up, so
    // that press closes nothing and the next one is tested normally.
    if (engine::TouchScreenKeyboard::visible()) ignoreMouseInput = true;
    if (state != State::Maximum || !engine::Input::GetMouseButtonDown(0)) return;
    if (ignoreMouseInput) {
        ignoreMouseInput = false;
        return;
    }
    const engine::RectTransform* own = rect.Get();
    engine::Vec2 local;
    engine::Vec3 pointer = engine::Input::mousePosition();
    if (!own || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, {pointer.x, pointer.y},
                                                                                  mainCamera.Get(), local))
        return;
    if (!own->rect().Contains(local)) ChangeState(State::Minimum);
}

void SearchBar::OnValueChange(const std::string& value) {
    UpdateSearchKey(value);
}

void SearchBar::UpdateSearchKey(const std::string& value) {
    // Stopping the pending routine is what makes the debounce: changes at 0 s and 0.2 s give one
    // reload, at about 0.55 s.
    StopRoutine(delayCor);
    delayCor = StartRoutine(DelaySendResult_IE(value));
}

// Takes the text by value because the routine resumes after the caller's string may be gone.
engine::Routine SearchBar::DelaySendResult_IE(std::string result) {
    co_await Brasko::GameUtilities::GetWait(kDebounceSeconds);
    if (UnlockedElementHandle* list = unlockedElementHandle.Get()) {
        // Must precede LoadData, which filters by this field.
        list->searchQuery = result;
        list->LoadData();
    }
}

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
