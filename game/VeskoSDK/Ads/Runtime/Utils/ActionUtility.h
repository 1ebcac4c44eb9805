#pragma once
// Runs an action later or on the main thread: how the advertising layer reloads adverts after a
// pause and moves work out of network callbacks. Both calls return at once (fire and forget).

#include <functional>

#include "engine/async/CancellationToken.h"

namespace VeskoSDK::Ads::Runtime::Utils {

class ActionUtility {
  public:
    // Runs `action` after `delaySecs` of game time (it stands still at time scale 0), counted on the
    // main thread's frames; a cancelled `ct` runs nothing. An exception from the action is reported as
    // an unobserved task error.
    static void StartActionDelay(std::function<void()> action, float delaySecs,
                                 engine::CancellationToken ct = {});
    // Runs `action` on the main thread: inside this call when already there, else at the next frame.
    // With `suppressError` an exception is written to the debug log as an error; without, it is
    // reported as an unobserved task error. `ct` is not used.
    static void StartActionOnMainThread(std::function<void()> action, engine::CancellationToken ct = {},
                                        bool suppressError = true);
};

}  // namespace VeskoSDK::Ads::Runtime::Utils
