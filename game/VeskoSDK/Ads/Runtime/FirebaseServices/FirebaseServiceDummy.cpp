/*
 * Serves the analytics interface locally: events become log lines and the settings record keeps
 * its built-in values. Init walks through the start-up flags and events in a single call, with no
 * client involved.
 */
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/FirebaseServiceDummy.h"

#include "engine/core/Log.h"

namespace VeskoSDK::Ads::Runtime::FirebaseServices {

void FirebaseServiceDummy::Init() {
    isInit_.store(true);
    // isInit_ is already true when the events are raised, while hasFetchedRemoteConfigs_ is set
    // after both. onRemoteFetchSuccess is not raised here.
    onRemoteConfigUpdate();
    onRemoteFetchCompleted();
    hasFetchedRemoteConfigs_.store(true);
}

bool FirebaseServiceDummy::LogEvent(const std::string& eventName,
                                    const std::vector<Core::EventParameter>& parameters) {
    engine::Log::Info("Ay yo this event is event is logged: {}", eventName);
    for (const auto& p : parameters) engine::Log::Info("{}: {}", p.eventName, p.eventValue);
    // Nothing here reports a failure, so the answer is always true.
    return true;
}

void FirebaseServiceDummy::LogAdEvent(const std::string& eventName, const std::string& placement,
                                      const std::string& /*error*/) {
    engine::Log::Info("Ad track event: {} {}", eventName, placement);
}

void FirebaseServiceDummy::LogAdPaidEvent(Core::AdService::AdValue adValue) {
    engine::Log::Info("Ad Paid/Impression event: {} {}", Core::ToString(adValue.adType), adValue.value);
}

void FirebaseServiceDummy::LogAdNonDeterminePaidEvent(Core::AdService::AdValueNonDetermine adValue) {
    engine::Log::Info("Ad Paid/Impression event: {} {}", adValue.adType, adValue.value);
}

void* FirebaseServiceDummy::RemoteConfigAs(const std::type_info& type) {
    // The address leaves as void*, so the exact type match is what makes it valid for the caller
    // to cast it back. Any other type gets null.
    if (type == typeid(RemoteConfig)) return &_remoteConfig;
    engine::Log::Debug("Sorry eh, me do not have this remote class type!");
    return nullptr;
}

}  // namespace VeskoSDK::Ads::Runtime::FirebaseServices
