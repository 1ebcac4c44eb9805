/*
 * Answers a tap with the click sound and the settings popup; if either is missing, the other still
 * happens.
 */
#include "game/Scripts/Runtime/UI/Buttons/SettingButton.h"

#include "game/Scripts/Runtime/UI/UIHandlers/SettingUIHandler.h"

namespace Tolvarin::Runtime::UI::Buttons {

void SettingButton::OnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    if (UIHandlers::SettingUIHandler* popup = settingUIHandler.Get()) popup->TurnOn();
}

}  // namespace Tolvarin::Runtime::UI::Buttons
