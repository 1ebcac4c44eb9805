/*
 * Pretends to start an Android activity for an intent action and records whether it succeeded. The
 * outcome is settled once, from the simulation file or an earlier SetFailure, and reused for later
 * calls.
 */
#include "platform/android/AndroidBridge.h"

#include "platform/adsim/SimulationFile.h"
#include "platform/adsim/SimulationReader.h"

namespace platform::android {

AndroidBridge& AndroidBridge::Current() {
    return engine::Engine::Current().GetSystem<AndroidBridge>();
}

AndroidBridge::AndroidBridge() : recorder_("android", kLogFileName) {}

std::optional<std::string> AndroidBridge::StartActivity(const std::string& action) {
    // Tests whether an outcome is stored, not what it is, so a stored false also skips the file.
    if (!fails_) {
        const adsim::SimulationFile file = adsim::SimulationFile::Read(false);
        adsim::SimulationReader top(file.root, "");
        int startActivity = 0;
        if (auto in = top.Section("android")) {
            in->Choice("start_activity", {"ok", "fail"}, startActivity);
            in->Finish();
        }
        // Index into the choices above: "ok" is 0, "fail" is 1; without the section it stays 0.
        fails_ = startActivity == 1;
    }
    if (*fails_) {
        std::string error =
            "android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" + action +
            " }";
        recorder_.Add("start_activity", {{"action", action}, {"error", error}});
        return error;
    }
    requests_.push_back(action);
    recorder_.Add("start_activity", {{"action", action}, {"error", nullptr}});
    return std::nullopt;
}

}  // namespace platform::android
