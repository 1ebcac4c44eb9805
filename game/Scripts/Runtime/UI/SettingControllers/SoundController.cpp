/*
 * Links the toggle to the sound service, using the soundHandler that the base Start fetches, which
 * is why that call comes before the read of SoundOn.
 */
#include "game/Scripts/Runtime/UI/SettingControllers/SoundController.h"

#include "game/Scripts/Managers/Fx/ISoundHandler.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

void SoundController::Start() {
    SettingToggleController::Start();
    if (soundHandler) SetValue(soundHandler->SoundOn());
}

void SoundController::SetValue(bool value) {
    SettingToggleController::SetValue(value);
    if (soundHandler) soundHandler->SetSoundOn(value);
}

}  // namespace Tolvarin::Runtime::UI::SettingControllers
