#pragma once
// The haptic feedback: the haptics library's presets and transients behind the vibration switch,
// saved under "VibrationState_SaveKey". A plain object. Main thread only.

#include "game/Scripts/Managers/Fx/IVibrationHandler.h"

namespace Tolvarin::Manager {

class VibrationHandler : public Core::Interfaces::IVibrationHandler {
  public:
    static constexpr const char* VibrationState_SaveKey = "VibrationState_SaveKey";

    VibrationHandler();

    bool VibrateOn() const override { return m_VibrateOn; }
    void SetVibrateOn(bool value) override;
    void TransientHaptic(float indensity, float sharpness) override;
    void Haptic(platform::haptics::HapticPreset hapticTypes) override;

  private:
    void Initialize();

    bool m_VibrateOn = true;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::VibrationHandler, Tolvarin::Core::Interfaces::IVibrationHandler);
