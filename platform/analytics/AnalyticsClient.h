#pragma once
// Stand-in for the analytics and remote-config SDK. One per engine (an engine system), made on first
// use from the simulation file in the data folder (AnalyticsSimulation). It answers like the real
// client: the dependency check's continuation comes later on a worker thread, events are accepted
// in any order (the client does not look at its own dependency state), and every call and callback
// is recorded (recorder()) and appended to `analytics.jsonl` in the data folder. Safe from any
// thread.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/analytics/AnalyticsSimulation.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/analytics/RemoteConfigClient.h"
#include "platform/common/Recorder.h"
#include "platform/common/Worker.h"

namespace platform::analytics {

// An event as the client received it.
struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
    bool operator==(const LoggedEvent&) const = default;
};

class AnalyticsClient : public engine::EngineSystem {
  public:
    // The current engine's client (main thread; keep the reference for calls from other threads).
    static AnalyticsClient& Current();

    AnalyticsClient();
    ~AnalyticsClient() override;

    // `continuation` runs on the worker thread, after the scripted latency.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation);
    void SetAnalyticsCollectionEnabled(bool enabled);
    // An event with its parameters in order. Throws AnalyticsError when the simulation says so.
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    // An event without parameters.
    void LogEvent(const std::string& name);

    RemoteConfigClient& remoteConfig() { return remoteConfig_; }
    const AnalyticsSimulation& simulation() const { return simulation_; }
    Recorder& recorder() { return recorder_; }
    // Every event received so far, in order (tests).
    std::vector<LoggedEvent> Events() const;

    static constexpr const char* kLogFileName = "analytics.jsonl";

  private:
    AnalyticsSimulation simulation_;
    Recorder recorder_;
    RemoteConfigClient remoteConfig_;
    std::atomic<bool> collectionEnabled_{false};
    Worker worker_;  // last: joined first, while everything its jobs use still exists
};

}  // namespace platform::analytics
