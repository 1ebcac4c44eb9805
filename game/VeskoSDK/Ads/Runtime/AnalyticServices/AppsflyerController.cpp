/*
 * Translates the layer's advert records and custom events into calls on the attribution client.
 * Both paid-event methods flatten their record into the same arguments and meet in LogRevenue.
 * Init is the exception to the direct path: the settings live in the AppsflyerObject, so starting
 * the client is left to that component.
 */
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/attribution/AttributionClient.h"

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

using platform::attribution::MediationNetworkCode;

AppsflyerController::AppsflyerController(AppsflyerObject* appsFlyerObjectScript)
    : _appsFlyerObjectScript(appsFlyerObjectScript),
      client_(platform::attribution::AttributionClient::Current()) {}

void AppsflyerController::Init() {
    // The component is looked up at the moment of the call; if it is gone, the client is left
    // unstarted and only the log tells.
    if (auto* object = _appsFlyerObjectScript.Get())
        object->Init();
    else
        engine::Log::Error("The attribution client cannot start: its AppsflyerObject is gone");
}

std::string AppsflyerController::GetUserID() {
    return client_.GetAttributionId();
}

MediationNetworkCode AppsflyerController::GetMediationType(Core::MediationNetwork network) {
    switch (network) {
        case Core::MediationNetwork::Admob:
            return MediationNetworkCode::GoogleAdMob;
        case Core::MediationNetwork::Applovin:
            return MediationNetworkCode::ApplovinMax;
        case Core::MediationNetwork::IronSource:
            return MediationNetworkCode::IronSource;
    }
    // Reached by a value that none of the cases names; it is reported under the AdMob code.
    return MediationNetworkCode::GoogleAdMob;
}

void AppsflyerController::TrackAdEvent(Core::AdService::AdValue adValue) {
    LogRevenue(std::string(Core::ToString(adValue.adPlatform)), adValue.adPlatform, adValue.adNetwork,
               adValue.adIdentifier, std::string(Core::ToString(adValue.adType)), adValue.placement,
               adValue.value, adValue.adCurrency);
}

// In this record the advert type is already text and there is no placement, so "ad_placement" goes
// out as an empty string instead of being left out.
void AppsflyerController::TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine adValue) {
    LogRevenue(std::string(Core::ToString(adValue.adPlatform)), adValue.adPlatform, adValue.adNetwork,
               adValue.adIdentifier, adValue.adType, "", adValue.value, adValue.adCurrency);
}

void AppsflyerController::LogRevenue(const std::string& adPlatformName, Core::MediationNetwork adPlatform,
                                     const std::string& adNetwork, const std::string& adIdentifier,
                                     const std::string& adFormat, const std::string& placement, double value,
                                     const std::string& currency) {
    // The amount is repeated here as text, so 0.0125 becomes "0.0125", while the typed record
    // below carries the number itself.
    const platform::attribution::OrderedValues additional = {
        {"ad_platform", adPlatformName}, {"ad_source", adNetwork},    {"ad_unit_name", adIdentifier},
        {"ad_format", adFormat},         {"ad_placement", placement}, {"value", fmt::format("{}", value)},
        {"currency", currency},
    };
    client_.LogAdRevenue({adNetwork, GetMediationType(adPlatform), currency, value}, additional);
}

void AppsflyerController::TrackCustomEvent(const std::string& eventKey,
                                           std::optional<EventValues> eventValues, bool isCustomEventKey) {
    // With the flag set, "level_up" is sent as "af_level_up"; without it the key goes out
    // unchanged.
    const std::string name = isCustomEventKey ? "af_" + eventKey : eventKey;
    // Null stands for "no values", while a present but empty map is still passed as a map. The
    // pointer refers to this method's own parameter, so it is valid only until the method returns.
    client_.SendEvent(name, eventValues ? &*eventValues : nullptr);
}

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
