/*
 * Links the toggle to the vibration service: Start loads its state and SetValue writes it back.
 */
#include "game/Scripts/Runtime/UI/SettingControllers/VibrateController.h"

#include "game/Scripts/Managers/Fx/IVibrationHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

void VibrateController::Start() {
    // Records the handle's on position before SetValue moves it; without a service, the switch
    // still animates.
    SettingToggleController::Start();
    vibrationHandler = ServiceContainer::Global().Get<Core::Interfaces::IVibrationHandler>();
    if (vibrationHandler) SetValue(vibrationHandler->VibrateOn());
}

void VibrateController::SetValue(bool value) {
    SettingToggleController::SetValue(value);
    if (vibrationHandler) vibrationHandler->SetVibrateOn(value);
}

}  // namespace Tolvarin::Runtime::UI::SettingControllers
