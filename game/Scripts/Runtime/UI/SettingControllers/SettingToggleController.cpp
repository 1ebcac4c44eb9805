/*
 * Holds a switch's value and animates its handle. A click flips the value through the virtual
 * SetValue, so a subclass's override also reaches its service; UpdateVisual then swaps the off
 * looks at once and slides the handle.
 */
#include "game/Scripts/Runtime/UI/SettingControllers/SettingToggleController.h"

#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

void SettingToggleController::Start() {
    // Has to be read before any slide, since both end positions derive from it: laid out at x =
    // 40, the handle goes to 40 for on and -40 for off.
    if (engine::RectTransform* handle = handleRect.Get()) handlePosition_ = handle->anchoredPosition().x;
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void SettingToggleController::SetValue(bool value) {
    m_Value = value;
    UpdateVisual();
}

void SettingToggleController::UpdateVisual() {
    const bool on = Value();
    if (engine::SceneObject* look = handleOffState.Get()) look->SetActive(!on);
    if (engine::SceneObject* look = offState.Get()) look->SetActive(!on);
    engine::RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // A move still under way would otherwise finish later and leave the handle on the wrong side.
    handleTween_.Kill();
    handleTween_ = engine::Tweens::AnchorPosX(handle, on ? handlePosition_ : -handlePosition_, timeAnim)
                       .SetUnscaled()
                       .OnComplete([self = engine::Ref<SettingToggleController>(this)] {
                           if (SettingToggleController* owner = self.Get()) owner->isAnimating_ = false;
                       });
}

void SettingToggleController::OnClick() {
    // Ignores taps until the slide's completion clears the flag. Only clicks set it, so the slide
    // started by a subclass's Start does not block the first tap.
    if (isAnimating_) return;
    isAnimating_ = true;
    SetValue(!Value());
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
}

}  // namespace Tolvarin::Runtime::UI::SettingControllers
