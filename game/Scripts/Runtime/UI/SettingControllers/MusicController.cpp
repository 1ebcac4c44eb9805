/*
 * Links the toggle to the music service, in both directions.
 */
#include "game/Scripts/Runtime/UI/SettingControllers/MusicController.h"

#include "game/Scripts/Managers/Fx/IMusicHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

void MusicController::Start() {
    // The base records the handle's on position before SetValue starts moving it. Without a
    // service the switch keeps its default and only its look changes.
    SettingToggleController::Start();
    musicHandler = ServiceContainer::Global().Get<Core::Interfaces::IMusicHandler>();
    if (musicHandler) SetValue(musicHandler->MusicOn());
}

void MusicController::SetValue(bool value) {
    SettingToggleController::SetValue(value);
    if (musicHandler) musicHandler->SetMusicOn(value);
}

}  // namespace Tolvarin::Runtime::UI::SettingControllers
