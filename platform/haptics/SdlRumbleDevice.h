#pragma once
// Internal to platform/haptics: the desktop device, a game controller's (or plain joystick's)
// rumble motors through SDL. Kept behind a factory so no SDL type reaches a header.

#include <memory>

#include "platform/haptics/HapticDevice.h"

namespace platform::haptics {

// Null, after one warning, when SDL's controller support cannot start. `connected` tells whether a
// device with rumble motors is plugged in now.
std::unique_ptr<HapticDevice> OpenSdlRumbleDevice(bool& connected);

}  // namespace platform::haptics
