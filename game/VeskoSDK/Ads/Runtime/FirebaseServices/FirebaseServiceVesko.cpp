/*
 * Sends analytics events and keeps the remote-config record current through the platform client.
 * Start-up is a chain of callbacks: Init checks dependencies, OnDependencyStatus enables
 * collection and installs the defaults, FetchDataAsync fetches, FetchComplete activates, and
 * ApplyActivatedValues fills _remoteConfig and raises the events. Every link holds a weak
 * reference, so destroying the service ends the chain. SchedulingRefetchRemote re-enters it at the
 * fetch once the network is back.
 */
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/FirebaseServiceVesko.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/async/Async.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace VeskoSDK::Ads::Runtime::FirebaseServices {

using platform::analytics::DependencyStatus;
using platform::analytics::FetchFailureReason;
using platform::analytics::LastFetchStatus;
using platform::analytics::Parameter;
using platform::analytics::TaskOutcome;
using platform::analytics::ValueSource;

namespace {

// Joins several lambdas into one callable, so std::visit picks the lambda that matches the
// member-pointer type in a field's variant. The using-declaration puts all the call operators in
// one overload set; without it the call would be ambiguous between the bases. A field type with no
// lambda fails to compile.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the compiler work out the template arguments from the lambdas in the braces.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

FirebaseServiceVesko::FirebaseServiceVesko(bool /*shouldUseCacheRemote*/)
    : client_(platform::analytics::AnalyticsClient::Current()) {
    // Only defaults are prepared here. Callbacks need Weak, which cannot work until a shared_ptr
    // owns the object, so that part waits for Init.
    CreateDefaultConfig();
}

// Takes the defaults from the record's own initialisers, so the client and the readers of
// _remoteConfig start from the same values. The map is appended to and never cleared, so a second
// call would duplicate each key.
void FirebaseServiceVesko::CreateDefaultConfig() {
    _remoteConfig = RemoteConfig{};
    for (const auto& field : RemoteConfig::Fields()) {
        std::visit(
            Overloaded{
                [&](float RemoteConfig::*m) {
                    // The widening is exact and keeps the float's rounding: 0.1f is handed over as
                    // about 0.100000001.
                    _remoteConfigMap.emplace_back(field.key, double{_remoteConfig.*m});
                },
                [&](bool RemoteConfig::*m) { _remoteConfigMap.emplace_back(field.key, _remoteConfig.*m); },
                [&](std::string RemoteConfig::*m) {
                    _remoteConfigMap.emplace_back(field.key, _remoteConfig.*m);
                },
            },
            field.member);
    }
}

// shared_from_this gives a pointer to the base class, hence the cast. It throws std::bad_weak_ptr
// if no shared_ptr owns the service.
std::weak_ptr<FirebaseServiceVesko> FirebaseServiceVesko::Weak() {
    return std::static_pointer_cast<FirebaseServiceVesko>(shared_from_this());
}

void FirebaseServiceVesko::Init() {
    // The client may answer after the service is gone. Locking the weak pointer either keeps the
    // service alive for the length of the callback or skips the step.
    client_.CheckAndFixDependencies([weak = Weak()](DependencyStatus status) {
        if (auto self = weak.lock()) self->OnDependencyStatus(status);
    });
}

// On the client's worker thread.
void FirebaseServiceVesko::OnDependencyStatus(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: {}",
                           platform::analytics::ToString(status));
        // The chain ends here: isInit_ is not set, no fetch starts and the record keeps its
        // defaults.
        return;
    }
    client_.SetAnalyticsCollectionEnabled(true);
    isInit_.store(true);
    // The fetch hangs on the completion of the defaults, so fetched values are not read back
    // before the defaults are in place.
    client_.remoteConfig().SetDefaultsAsync(_remoteConfigMap, [weak = Weak()] {
        if (auto self = weak.lock()) self->FetchDataAsync();
    });
    engine::Log::Info("Firebase Initialized");
}

void FirebaseServiceVesko::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    client_.remoteConfig().FetchAsync(0, [weak = Weak()](TaskOutcome outcome) {
        if (auto self = weak.lock()) self->FetchComplete(outcome);
    });
}

void FirebaseServiceVesko::FetchComplete(TaskOutcome outcome) {
    if (outcome == TaskOutcome::Cancelled)
        engine::Log::Info("Fetch canceled.");
    else if (outcome == TaskOutcome::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");

    // The outcome above is only logged; the next step depends on the status the client recorded
    // for its last fetch.
    const auto info = client_.remoteConfig().Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // The callback's flag is ignored, so the values are read back whatever it says.
            client_.remoteConfig().ActivateAsync([weak = Weak()](bool) {
                if (auto self = weak.lock()) self->ApplyActivatedValues();
            });
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until {}", engine::Clock::ToIso(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Info("Error");
            break;
        case LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
    // Raised for every status, failure and pending included, and without waiting for the
    // activation requested above. Listeners that need the new values belong on
    // onRemoteConfigUpdate or onRemoteFetchSuccess.
    onRemoteFetchCompleted();
}

void FirebaseServiceVesko::ApplyActivatedValues() {
    for (const auto& field : RemoteConfig::Fields()) {
        const std::string key(field.key);
        // The try sits inside the loop, so one value that cannot be converted costs only its own
        // field and the rest are still applied.
        try {
            const auto value = client_.remoteConfig().GetValue(key);
            // A key without a remote value leaves the field as it is: the default, or what an
            // earlier pass stored.
            if (value.source() != ValueSource::Remote) continue;
            const std::string text = std::visit(
                Overloaded{
                    [&](float RemoteConfig::*m) {
                        const double read = value.AsDouble();
                        // Checked before the cast, because converting a double beyond the float
                        // range is undefined behaviour. For example, 1e39 is above the float limit
                        // of about 3.4e38, so it throws before the assignment and the field keeps
                        // its old value.
                        if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max())
                            throw std::out_of_range(
                                fmt::format("'{}' does not fit a float", value.AsString()));
                        const auto narrowed = static_cast<float>(read);
                        _remoteConfig.*m = narrowed;
                        return fmt::format("{}", narrowed);
                    },
                    [&](bool RemoteConfig::*m) {
                        _remoteConfig.*m = value.AsBool();
                        return std::string(_remoteConfig.*m ? "true" : "false");
                    },
                    [&](std::string RemoteConfig::*m) { return _remoteConfig.*m = value.AsString(); },
                },
                field.member);
            engine::Log::Info("Fetch Remote: {} {}", key, text);
        } catch (const std::exception& e) {
            engine::Log::Error("Fetch Remote: {} keeps its value: {}", key, e.what());
        }
    }
    // The record and this flag are ready before the first event, so its listeners can read the new
    // values. isFetchSuccess_ is set between the two events, so on the first pass only
    // onRemoteFetchSuccess listeners can count on it.
    hasFetchedRemoteConfigs_.store(true);
    onRemoteConfigUpdate();
    isFetchSuccess_.store(true);
    onRemoteFetchSuccess();
}

void FirebaseServiceVesko::SchedulingRefetchRemote() {
    // exchange tests and sets in one step: of two simultaneous callers one sees false and starts
    // the wait, the other sees true and returns.
    if (_isSchedulingRefetch.exchange(true)) return;
    RefetchWhenOnline(Weak());
}

// The weak pointer is taken by value and so lives in the coroutine's own frame. A long wait for
// the network therefore does not keep the service alive, and nothing is fetched if it has gone.
engine::Task FirebaseServiceVesko::RefetchWhenOnline(std::weak_ptr<FirebaseServiceVesko> weak) {
    auto online = [] {
        return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    };
    co_await engine::Async::WaitUntil(online);
    co_await engine::Async::Delay(2.0f);
    if (auto self = weak.lock()) {
        self->FetchDataAsync();
        // Cleared once the fetch has been requested, not when it completes, so another refetch can
        // be scheduled while this one is under way.
        self->_isSchedulingRefetch.store(false);
    }
}

bool FirebaseServiceVesko::LogEvent(const std::string& eventName,
                                    const std::vector<Core::EventParameter>& parameters) {
    std::vector<Parameter> wire;
    // An event without parameters is sent with one placeholder pair, "empty" = "empty".
    if (parameters.empty()) wire.push_back({"empty", std::string("empty")});
    for (const auto& p : parameters) wire.push_back({p.eventName, p.eventValue});
    try {
        client_.LogEvent(eventName, wire);
        // True means the client took the event without throwing; it says nothing about delivery.
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics event {} was not sent: {}", eventName, e.what());
        return false;
    }
}

void FirebaseServiceVesko::LogAdEvent(const std::string& eventName, const std::string& placement,
                                      const std::string& error) {
    try {
        if (!placement.empty())
            client_.LogEvent(eventName, {{"placement", placement}, {"error", error}});
        else if (error.empty())
            client_.LogEvent(eventName, {{"placement", placement}});
        else
            client_.LogEvent(eventName);
    } catch (const std::exception& e) {
        // The method returns nothing, so this log line is the caller's only sign of a failed send.
        engine::Log::Error("Analytics event {} was not sent: {}", eventName, e.what());
    }
}

void FirebaseServiceVesko::LogAdPaidEvent(Core::AdService::AdValue adValue) {
    SendRevenue(std::string(Core::ToString(adValue.adPlatform)), adValue.adNetwork, adValue.adIdentifier,
                std::string(Core::ToString(adValue.adType)), adValue.placement, adValue.value);
}

// The type is already text in this record and it has no placement, so an empty one is sent.
void FirebaseServiceVesko::LogAdNonDeterminePaidEvent(Core::AdService::AdValueNonDetermine adValue) {
    SendRevenue(std::string(Core::ToString(adValue.adPlatform)), adValue.adNetwork, adValue.adIdentifier,
                adValue.adType, "", adValue.value);
}

// The revenue event is always in US dollars, whatever currency the network reported.
void FirebaseServiceVesko::SendRevenue(std::string adPlatform, std::string adSource, std::string adUnitName,
                                       std::string adFormat, std::string placement, double value) {
    try {
        client_.LogEvent("ad_impression", {{"ad_platform", std::move(adPlatform)},
                                           {"ad_source", std::move(adSource)},
                                           {"ad_unit_name", std::move(adUnitName)},
                                           {"ad_format", std::move(adFormat)},
                                           {"placement", std::move(placement)},
                                           {"value", value},
                                           {"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics event ad_impression was not sent: {}", e.what());
    }
}

void* FirebaseServiceVesko::RemoteConfigAs(const std::type_info& type) {
    // Hands out the address of the member itself. Later passes write into the same record, so the
    // pointer shows their values and stays valid as long as the service lives.
    if (type == typeid(RemoteConfig)) return &_remoteConfig;
    engine::Log::Error("Incorrect remote config format");
    return nullptr;
}

}  // namespace VeskoSDK::Ads::Runtime::FirebaseServices
