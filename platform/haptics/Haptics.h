#pragma once
// The haptics library the game plays its feedback through: ready-made presets and transients of a
// given intensity and sharpness. Every call is recorded, whether or not anything can feel it: in the
// current engine's calls() and as a line of "haptics.jsonl" in the data folder. On the desktop the
// window backend calls OpenDevice, after which pulses also run the rumble motors of a connected game
// controller or joystick; without one (headless, or none plugged in) the calls are only recorded.
// Nothing here fails towards the caller. Main thread only.

#include <deque>
#include <memory>

#include "platform/haptics/HapticCall.h"
#include "platform/haptics/HapticDevice.h"
#include "platform/haptics/HapticPreset.h"

namespace platform::haptics {

class Haptics {
  public:
    static void PlayPreset(HapticPreset preset);
    // Intensity and sharpness are clamped to 0..1 (a value that is not a number counts as 0).
    static void PlayTransient(float intensity, float sharpness);

    // Starts SDL's game-controller support and rumbles through it from now on. True when a
    // controller or joystick with rumble motors is connected now; one connected later is found at
    // the next pulse. Calling it again replaces the device.
    static bool OpenDevice();
    // Stops rumbling through any device; calls are still recorded.
    static void CloseDevice();
    // Installs `device` in place of any other (tests); null removes it.
    static void SetDevice(std::unique_ptr<HapticDevice> device);
    static bool hasDevice();

    // The calls made under the current engine since it started or since ClearCalls, in call order:
    // the latest kKeptCalls of them, so long play stays flat (empty without an engine).
    static const std::deque<HapticCall>& calls();
    static void ClearCalls();

    static constexpr int kTransientDurationMs = 30;
    static constexpr size_t kKeptCalls = 512;
};

}  // namespace platform::haptics
