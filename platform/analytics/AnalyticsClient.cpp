/*
 * Plays the part of an analytics client by following the loaded script and recording what it is
 * asked to do. Events go into the recorder as JSON and Events rebuilds them from there, so the
 * recorder is the one store of events. The dependency check answers through the worker, while
 * event calls finish on the calling thread. ToJson and FromJson must agree on the form of a
 * parameter.
 */
#include "platform/analytics/AnalyticsClient.h"

#include "platform/common/Delivery.h"

namespace platform::analytics {
namespace {

using Json = nlohmann::ordered_json;

// A parameter becomes a triple of name, type tag and value, such as ["level", "s", "3"] or
// ["revenue", "d", 0.25]. The tag tells FromJson which alternative of the variant to restore, and
// an array keeps order and repeated names.
Json ToJson(const std::vector<Parameter>& parameters) {
    Json list = Json::array();
    for (const auto& p : parameters) {
        if (auto* text = std::get_if<std::string>(&p.value))
            list.push_back({p.name, "s", *text});
        else
            list.push_back({p.name, "d", std::get<double>(p.value)});
    }
    return list;
}

std::vector<Parameter> FromJson(const Json& list) {
    std::vector<Parameter> parameters;
    for (const auto& p : list) {
        if (p[1] == "s")
            parameters.push_back({p[0].get<std::string>(), p[2].get<std::string>()});
        else
            parameters.push_back({p[0].get<std::string>(), p[2].get<double>()});
    }
    return parameters;
}

}  // namespace

AnalyticsClient& AnalyticsClient::Current() {
    return engine::Engine::Current().GetSystem<AnalyticsClient>();
}

// The remote-config client is given the simulation and the recorder, so those two members must
// stay declared ahead of it.
AnalyticsClient::AnalyticsClient()
    : simulation_(AnalyticsSimulation::Load()),
      recorder_("analytics", kLogFileName),
      remoteConfig_(simulation_, recorder_) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    recorder_.Add("dependency_check");
    const DependencyStatus status = simulation_.dependency;
    Delivery::OnWorker(simulation_.dependencyLatency, worker_,
                       [this, status, continuation = std::move(continuation)] {
                           // Recorded before the continuation runs, so the log shows the status
                           // ahead of whatever the continuation records. An empty continuation is
                           // allowed.
                           recorder_.Add("dependency_status", {{"status", ToString(status)}});
                           if (continuation) continuation(status);
                       });
}

void AnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    recorder_.Add("collection_enabled", {{"enabled", enabled}});
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Collection being off does not drop the event; the flag's value at the time of the call is
    // stored with it.
    Json record = {{"name", name}, {"params", ToJson(parameters)}, {"collection", collectionEnabled_.load()}};
    if (simulation_.logEventThrows) {
        // The failed call is recorded before the throw and marked, so it appears in the log while
        // Events leaves it out.
        record["threw"] = true;
        recorder_.Add("event", std::move(record));
        throw AnalyticsError("the analytics client failed to log '" + name + "' (simulated)");
    }
    recorder_.Add("event", std::move(record));
}

void AnalyticsClient::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

std::vector<LoggedEvent> AnalyticsClient::Events() const {
    std::vector<LoggedEvent> events;
    for (const auto& r : recorder_.Records("event"))
        if (!r.data.contains("threw"))
            events.push_back({r.data["name"].get<std::string>(), FromJson(r.data["params"])});
    return events;
}

}  // namespace platform::analytics
