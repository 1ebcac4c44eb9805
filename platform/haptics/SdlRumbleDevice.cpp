/*
 * Drives the rumble motors of one controller or joystick through SDL. OpenSdlRumbleDevice starts
 * SDL's controller subsystem and hands out the device, whose destructor gives that start back, so
 * the two must stay paired. A pulse first checks that the open device is still attached, looks for
 * another if it is not, and then goes to whichever of the two handles is set.
 */
#include "platform/haptics/SdlRumbleDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace platform::haptics {
namespace {

// Maps 0..1 onto the 16-bit range SDL takes: 0.5 gives 32767.5, rounded to 32768, and 1 gives
// 65535. Clamping comes first, as a larger product would wrap in the cast.
Uint16 MotorLevel(float level) {
    return static_cast<Uint16>(std::lround(std::clamp(level, 0.0f, 1.0f) * 0xFFFF));
}

// Holds at most one controller or joystick. A device that goes away is closed, and the next pulse
// looks for another, so plugging a pad in mid-game works without any set-up call.
class SdlRumbleDevice final : public HapticDevice {
  public:
    SdlRumbleDevice() = default;
    // A copy would close the same handle and release the subsystem a second time.
    SdlRumbleDevice(const SdlRumbleDevice&) = delete;
    SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;
    ~SdlRumbleDevice() override {
        // After SDL_Quit (a backend shutting down first) SDL has closed the devices itself.
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
        // The handles are closed while the subsystem that owns them is still running.
        Close();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool Connected() {
        if (controller_ && !SDL_GameControllerGetAttached(controller_)) Close();
        if (joystick_ && !SDL_JoystickGetAttached(joystick_)) Close();
        if (!controller_ && !joystick_) Find();
        return controller_ || joystick_;
    }

    bool Rumble(float lowFrequency, float highFrequency, int durationMs) override {
        if (!Connected()) return false;
        Uint16 low = MotorLevel(lowFrequency), high = MotorLevel(highFrequency);
        // A negative length would turn into a huge unsigned one: -1 would become 4294967295 ms.
        auto ms = static_cast<Uint32>(std::max(0, durationMs));
        int result = controller_ ? SDL_GameControllerRumble(controller_, low, high, ms)
                                 : SDL_JoystickRumble(joystick_, low, high, ms);
        // One failure is logged for the life of the device, or a pad that refuses would fill the
        // log pulse by pulse.
        if (result != 0 && !reportedFailure_) {
            engine::Log::Debug("Haptics: the rumble failed: {}", SDL_GetError());
            reportedFailure_ = true;
        }
        return result == 0;
    }

  private:
    // Takes the first device with rumble motors, in SDL's order. Those without are closed again,
    // so that no handle is left open.
    void Find() {
        SDL_JoystickUpdate();  // picks up devices plugged in since the last look
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) {
                if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
                    if (SDL_GameControllerHasRumble(c)) {
                        controller_ = c;
                        return;
                    }
                    SDL_GameControllerClose(c);
                }
            } else if (SDL_Joystick* j = SDL_JoystickOpen(i)) {
                if (SDL_JoystickHasRumble(j)) {
                    joystick_ = j;
                    return;
                }
                SDL_JoystickClose(j);
            }
        }
    }

    void Close() {
        if (controller_) SDL_GameControllerClose(controller_);
        if (joystick_) SDL_JoystickClose(joystick_);
        controller_ = nullptr;
        joystick_ = nullptr;
    }

    // At most one of these is set: Find runs when both are null and returns as soon as it sets
    // one.
    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
    bool reportedFailure_ = false;
};

}  // namespace

std::unique_ptr<HapticDevice> OpenSdlRumbleDevice(bool& connected) {
    connected = false;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning("Haptics: no game-controller support ({}); haptics are recorded only",
                             SDL_GetError());
        return nullptr;
    }
    // The device is returned even when nothing is plugged in, since a later pulse may still find a
    // pad.
    auto device = std::make_unique<SdlRumbleDevice>();
    connected = device->Connected();
    return device;
}

}  // namespace platform::haptics
