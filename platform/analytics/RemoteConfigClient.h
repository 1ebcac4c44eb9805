#pragma once
// The remote-config half of the analytics stand-in. In-app defaults, one "server" (the simulation's
// values), fetch, activate and typed reads, with the real client's timing: every continuation runs
// on the main thread, after the scripted latency, never inside the call. A fetch leaves its values
// waiting until they are activated; reads see activated values as Remote, in-app defaults as Default
// and anything else as an empty Static value. Calls are safe from any thread.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsSimulation.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/analytics/ConfigValue.h"

namespace platform {
class Recorder;
}

namespace platform::analytics {

class RemoteConfigClient {
  public:
    RemoteConfigClient(const AnalyticsSimulation& simulation, Recorder& recorder);

    void SetDefaultsAsync(std::vector<std::pair<std::string, DefaultValue>> defaults,
                          std::function<void()> continuation);
    // Always asks the server (`cacheExpirationSeconds` is only recorded). Without network
    // (engine::Application::internetReachability) the fetch fails with reason Error.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> completion);
    ConfigInfo Info() const;
    // The continuation gets true when fetched values were waiting and are now active.
    void ActivateAsync(std::function<void(bool)> continuation);
    ConfigValue GetValue(const std::string& key) const;

  private:
    void CompleteFetch(TaskOutcome outcome, ConfigInfo info,
                       std::optional<std::map<std::string, std::string>> values,
                       std::function<void(TaskOutcome)> completion);

    const AnalyticsSimulation& simulation_;
    Recorder& recorder_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::optional<std::map<std::string, std::string>> fetched_;  // waiting for activation
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
};

}  // namespace platform::analytics
