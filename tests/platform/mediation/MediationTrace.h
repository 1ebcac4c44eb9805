/*
 * Subscribes to the SDK's events and adds a scene component for pause messages, both feeding one
 * list that a test empties with Take. A trace has to exist before the calls whose answers it
 * should hold. The callbacks and the component keep its address, so it must not be moved or copied
 * while they are in use.
 */
#pragma once
// What a game would see of the mediation SDK stand-in: every callback as one line
// ("loaded inter-1 SimNetA", "load_failed inter-1 204"), whether it came on the main thread, and the
// application's pause messages in the same list ("pause" / "resume"), so tests compare one ordered
// trace.

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "platform/mediation/MediationSdk.h"

class MediationTrace {
  public:
    explicit MediationTrace(platform::mediation::MediationSdk& sdk) {
        using namespace platform::mediation;
        Watch(sdk.interstitial);
        Watch(sdk.rewarded);
        // The reward is subscribed here and not in Watch, because Watch handles what both formats
        // share.
        subs_.emplace_back(sdk.rewarded.onAdReceivedReward.Subscribe(
            [this](const std::string& unit, const Reward& r, const AdInfo&) {
                Add("reward_received " + unit + " " + r.label + " " + std::to_string(r.amount));
            }));
        subs_.emplace_back(
            sdk.onSdkInitialized.Subscribe([this](const SdkConfiguration&) { Add("sdk_initialized"); }));
        auto* probe = engine::SceneObject::Create("PauseProbe");
        // Keeps the probe through scene loads, so pause messages are still traced after one.
        engine::SceneObject::DontDestroyOnLoad(probe);
        probe->AddComponent<PauseProbe>()->trace = this;
    }

    // The flag is sticky: one callback on the main thread sets it, and Take does not clear it.
    void Add(std::string line) {
        if (engine::MainThread::IsMainThread()) onMain = true;
        lines.push_back(std::move(line));
    }
    // Hands over the lines and leaves the list empty, so each call returns what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    bool onMain = false;  // any callback came on the main thread

  private:
    struct PauseProbe : engine::Component {
        using Component::Component;
        MediationTrace* trace = nullptr;
        // Written straight to the list and not through Add, so a pause message cannot set onMain.
        void OnApplicationPause(bool paused) override { trace->lines.push_back(paused ? "pause" : "resume"); }
    };

    void Watch(platform::mediation::FullScreenEvents& e) {
        using namespace platform::mediation;
        // Builds a callback for the given word. The inner lambda copies the pointer, which stays
        // valid because the words passed in are string literals.
        auto info = [this](const char* what) {
            return [this, what](const std::string& unit, const AdInfo& i) {
                Add(std::string(what) + " " + unit + " " + i.networkName);
            };
        };
        subs_.emplace_back(e.onAdLoaded.Subscribe(info("loaded")));
        subs_.emplace_back(e.onAdDisplayed.Subscribe(info("displayed")));
        subs_.emplace_back(e.onAdClicked.Subscribe(info("clicked")));
        subs_.emplace_back(e.onAdHidden.Subscribe(info("hidden")));
        subs_.emplace_back(e.onAdRevenuePaid.Subscribe([this](const std::string& unit, const AdInfo& i) {
            // std::to_string writes six decimals, so 0.01 becomes 0.010000 and its first six
            // characters are 0.0100.
            Add("revenue " + unit + " " + std::to_string(i.revenue).substr(0, 6));
        }));
        subs_.emplace_back(e.onAdLoadFailed.Subscribe([this](const std::string& unit, const ErrorInfo& err) {
            Add("load_failed " + unit + " " + std::to_string(static_cast<int>(err.code)));
        }));
        subs_.emplace_back(e.onAdDisplayFailed.Subscribe(
            [this](const std::string& unit, const ErrorInfo& err, const AdInfo&) {
                Add("display_failed " + unit + " " + std::to_string(static_cast<int>(err.code)));
            }));
    }

    // Declared last and therefore destroyed first, so the subscriptions end before the list they
    // write to.
    std::vector<engine::ScopedSubscription> subs_;
};
