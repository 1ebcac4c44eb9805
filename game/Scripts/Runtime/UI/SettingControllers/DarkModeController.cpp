/*
 * Links the toggle to the colour mode: Start reads the current mode into the switch, and each
 * SetValue moves the handle and then passes the mode on.
 */
#include "game/Scripts/Runtime/UI/SettingControllers/DarkModeController.h"

#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

using Core::Enums::ColorModeEnum;
using DataAssets::ColorModeManagerSO;

void DarkModeController::Start() {
    // Runs first because it records the handle's on position, which SetValue needs.
    SettingToggleController::Start();
    SetValue(ColorModeManagerSO::Instance().ColorModeEnum() == ColorModeEnum::Dark);
}

void DarkModeController::SetValue(bool value) {
    SettingToggleController::SetValue(value);
    ColorModeManagerSO::Instance().ChangeColorMode(value ? ColorModeEnum::Dark : ColorModeEnum::Light);
}

}  // namespace Tolvarin::Runtime::UI::SettingControllers
