/*
 * Simulates remote config with three layers of values: in-app defaults, values fetched but not yet
 * in use, and active ones. FetchAsync settles the result from the script at once and delivers it
 * after the latency; CompleteFetch then stages the values, and ActivateAsync moves them into the
 * active map that GetValue reads first. The maps and the fetch info share one mutex, which is
 * released before recording and before callbacks run, so a callback may call back into the client.
 */
#include "platform/analytics/RemoteConfigClient.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "platform/common/Delivery.h"
#include "platform/common/Recorder.h"

namespace platform::analytics {
namespace {

using Json = nlohmann::ordered_json;
using Fetch = AnalyticsSimulation::Fetch;

std::string Text(const DefaultValue& value) {
    if (auto* d = std::get_if<double>(&value)) return fmt::format("{}", *d);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return std::get<std::string>(value);
}

// The Name overloads give the words used in the log. The "?" after the switch is reached just by a
// value outside the enum.
const char* Name(TaskOutcome o) {
    switch (o) {
        case TaskOutcome::Completed:
            return "completed";
        case TaskOutcome::Faulted:
            return "faulted";
        case TaskOutcome::Cancelled:
            return "cancelled";
    }
    return "?";
}
const char* Name(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::Success:
            return "success";
        case LastFetchStatus::Failure:
            return "failure";
        case LastFetchStatus::Pending:
            return "pending";
    }
    return "?";
}
const char* Name(FetchFailureReason r) {
    switch (r) {
        case FetchFailureReason::Unknown:
            return "unknown";
        case FetchFailureReason::Throttled:
            return "throttled";
        case FetchFailureReason::Error:
            return "error";
    }
    return "?";
}
const char* Name(ValueSource s) {
    switch (s) {
        case ValueSource::Static:
            return "static";
        case ValueSource::Remote:
            return "remote";
        case ValueSource::Default:
            return "default";
    }
    return "?";
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(const AnalyticsSimulation& simulation, Recorder& recorder)
    : simulation_(simulation), recorder_(recorder) {}

void RemoteConfigClient::SetDefaultsAsync(std::vector<std::pair<std::string, DefaultValue>> defaults,
                                          std::function<void()> continuation) {
    Json list = Json::array();
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, value] : defaults) {
            // Defaults are in place before this call returns; the continuation merely reports it.
            // A key given again replaces its earlier default, and keys not mentioned keep theirs.
            defaults_[key] = Text(value);
            list.push_back({key, defaults_[key]});
        }
    }
    recorder_.Add("set_defaults", {{"defaults", list}});
    Delivery::OnMainThread(0, [this, continuation = std::move(continuation)] {
        recorder_.Add("set_defaults_done");
        if (continuation) continuation();
    });
}

void RemoteConfigClient::FetchAsync(double cacheExpirationSeconds,
                                    std::function<void(TaskOutcome)> completion) {
    // Reachability is sampled when the fetch is asked for, so a connection that changes during the
    // latency does not alter the result. The cache expiration is recorded and plays no part in the
    // outcome.
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    recorder_.Add("fetch", {{"cache_expiration_s", cacheExpirationSeconds}, {"online", online}});

    TaskOutcome outcome = TaskOutcome::Completed;
    ConfigInfo info;
    std::optional<std::map<std::string, std::string>> values;
    // Being offline overrides the script: even a scripted success ends as a failure.
    const Fetch script = online ? simulation_.fetch : Fetch::Failure;
    switch (script) {
        case Fetch::Success:
            // A success with no values still sets the optional, which is how it differs from the
            // other outcomes that leave it unset.
            values = simulation_.values;
            break;
        case Fetch::Failure:
            outcome = TaskOutcome::Faulted;
            info = {LastFetchStatus::Failure, FetchFailureReason::Error, {}};
            break;
        case Fetch::Throttled:
            outcome = TaskOutcome::Faulted;
            // The end time counts from the request, not from its delivery: with 3600 seconds, a
            // fetch asked for at 12:00:00 is throttled until 13:00:00 whatever the latency.
            // Fractions of a second are cut off.
            info = {LastFetchStatus::Failure, FetchFailureReason::Throttled,
                    engine::Clock::Now() +
                        std::chrono::seconds(static_cast<int64_t>(simulation_.throttleSeconds))};
            break;
        case Fetch::Pending:
            // The operation itself counts as completed here, and only the info tells that the
            // fetch is pending. No values are staged.
            info = {LastFetchStatus::Pending, FetchFailureReason::Unknown, {}};
            break;
        case Fetch::Cancelled:
            outcome = TaskOutcome::Cancelled;
            info = {LastFetchStatus::Failure, FetchFailureReason::Unknown, {}};
            break;
    }
    // The lambda is mutable so that the captured values and completion can be moved on to
    // CompleteFetch.
    Delivery::OnMainThread(simulation_.fetchLatency, [this, outcome, info, values = std::move(values),
                                                      completion = std::move(completion)]() mutable {
        CompleteFetch(outcome, info, std::move(values), std::move(completion));
    });
}

void RemoteConfigClient::CompleteFetch(TaskOutcome outcome, ConfigInfo info,
                                       std::optional<std::map<std::string, std::string>> values,
                                       std::function<void(TaskOutcome)> completion) {
    {
        std::lock_guard lock(mutex_);
        info_ = info;
        // An unsuccessful fetch leaves values staged by an earlier one in place, so they can still
        // be activated.
        if (values) fetched_ = std::move(values);
    }
    Json record = {{"outcome", Name(outcome)},
                   {"last_status", Name(info.lastFetchStatus)},
                   {"failure_reason", Name(info.lastFetchFailureReason)}};
    // The end time is logged for a throttled fetch alone; in the other cases it holds no
    // meaningful time.
    if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        record["throttled_until"] = engine::Clock::ToIso(info.throttledEndTime);
    recorder_.Add("fetch_done", std::move(record));
    if (completion) completion(outcome);
}

ConfigInfo RemoteConfigClient::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool)> continuation) {
    recorder_.Add("activate");
    Delivery::OnMainThread(0, [this, continuation = std::move(continuation)] {
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            // Activation replaces the whole active map, so a key missing from the new values falls
            // back to its default. Staged values are used up: a second activation without a
            // successful fetch in between reports false. An empty staged map still counts as a
            // change and clears the active one.
            if (fetched_) {
                active_ = std::move(*fetched_);
                fetched_.reset();
                changed = true;
            }
        }
        recorder_.Add("activate_done", {{"activated", changed}});
        if (continuation) continuation(changed);
    });
}

// Active values win over defaults. A key found in neither yields the static source with empty
// text, which AsString returns and which makes AsDouble and AsBool throw.
ConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
    ValueSource source = ValueSource::Static;
    std::string text;
    {
        std::lock_guard lock(mutex_);
        if (auto it = active_.find(key); it != active_.end()) {
            source = ValueSource::Remote;
            // Copied under the lock, since an activation may replace the map as soon as it is
            // released.
            text = it->second;
        } else if (auto d = defaults_.find(key); d != defaults_.end()) {
            source = ValueSource::Default;
            text = d->second;
        }
    }
    recorder_.Add("get_value", {{"key", key}, {"source", Name(source)}});
    return ConfigValue(source, std::move(text));
}

}  // namespace platform::analytics
