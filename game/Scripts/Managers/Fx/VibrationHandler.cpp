/*
 * Passes haptic calls to the platform library only while the switch is on.
 */
#include "game/Scripts/Managers/Fx/VibrationHandler.h"

#include "engine/store/SaveStore.h"
#include "platform/haptics/Haptics.h"

namespace Tolvarin::Manager {

using platform::haptics::Haptics;

VibrationHandler::VibrationHandler() {
    Initialize();
}

void VibrationHandler::Initialize() {
    // Going through SetVibrateOn stores the loaded value and writes it back, so after construction
    // the key holds the value in use, true when nothing was saved.
    SetVibrateOn(engine::SaveStore::Main().Load<bool>(VibrationState_SaveKey, true));
}

void VibrationHandler::SetVibrateOn(bool value) {
    m_VibrateOn = value;
    engine::SaveStore::Main().Save(VibrationState_SaveKey, value);
}

void VibrationHandler::TransientHaptic(float indensity, float sharpness) {
    if (m_VibrateOn) Haptics::PlayTransient(indensity, sharpness);
}

void VibrationHandler::Haptic(platform::haptics::HapticPreset hapticTypes) {
    if (m_VibrateOn) Haptics::PlayPreset(hapticTypes);
}

}  // namespace Tolvarin::Manager
