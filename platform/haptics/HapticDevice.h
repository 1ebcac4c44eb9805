#pragma once
// Something that can render a pulse: on the desktop a game controller's rumble motors. Haptics owns
// at most one; tests install their own to see what a device would be asked.

namespace platform::haptics {

class HapticDevice {
  public:
    virtual ~HapticDevice() = default;
    // Runs the low-frequency (heavy) and high-frequency (light) motors at 0..1 for `durationMs`.
    // False when the device refused or is gone; the caller carries on either way.
    virtual bool Rumble(float lowFrequency, float highFrequency, int durationMs) = 0;
};

}  // namespace platform::haptics
