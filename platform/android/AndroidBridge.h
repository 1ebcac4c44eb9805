#pragma once
// Stand-in for the engine's bridge to Android classes, for the one call the game makes through it:
// starting an activity for an intent action from the current activity (the Wi-Fi settings screen).
// Nothing opens on this machine: the request is recorded (requests(), recorder(), `android.jsonl`).
// The "android" section of `ads_simulation.json` can make it fail as a device without that screen
// would ({"start_activity": "fail"}); tests set the same with SetFailure. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/common/Recorder.h"

namespace platform::android {

class AndroidBridge : public engine::EngineSystem {
  public:
    static AndroidBridge& Current();

    AndroidBridge();

    // Starts the activity for an intent with `action`; the bridge's exception text when it fails.
    std::optional<std::string> StartActivity(const std::string& action);
    // The actions of the activities started, in order.
    const std::vector<std::string>& requests() const { return requests_; }
    void SetFailure(bool fails) { fails_ = fails; }
    Recorder& recorder() { return recorder_; }

    static constexpr const char* kLogFileName = "android.jsonl";

  private:
    Recorder recorder_;
    std::optional<bool> fails_;
    std::vector<std::string> requests_;
};

}  // namespace platform::android
