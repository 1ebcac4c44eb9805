#pragma once
// The haptics service: the haptics library's presets and transients behind the player's vibration
// switch. Registered in the global registry.

#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"
#include "platform/haptics/HapticPreset.h"

namespace Tolvarin::Core::Interfaces {

class IVibrationHandler {
  public:
    virtual ~IVibrationHandler() = default;

    virtual bool VibrateOn() const = 0;
    // Saved at once; off silences both haptics below.
    virtual void SetVibrateOn(bool value) = 0;
    // A single pulse of the given intensity and sharpness (0..1).
    virtual void TransientHaptic(float indensity, float sharpness) = 0;
    virtual void Haptic(platform::haptics::HapticPreset hapticTypes) = 0;
};

}  // namespace Tolvarin::Core::Interfaces

DECLARE_SERVICE_TYPE(Tolvarin::Core::Interfaces::IVibrationHandler);
