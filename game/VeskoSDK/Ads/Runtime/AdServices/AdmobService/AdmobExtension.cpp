/*
 * Maps one paid event of the second network to the manager's revenue record, with the platform,
 * network and currency fixed and only the amount, advert type and unit id taken from the caller.
 */
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobExtension.h"

namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService {

Core::AdService::AdValue AdmobExtension::ConvertToBaseAdValue(const platform::admob::AdValue& adValue,
                                                              Core::AdService::AdType adType,
                                                              const std::string& identifier) {
    // Dividing by a double keeps the fraction: 2500 micros become 0.0025, where integer division
    // would give 0.
    return Core::AdService::AdValue{.value = static_cast<double>(adValue.valueMicros) / 1000000.0,
                                    .adType = adType,
                                    .adPlatform = Core::MediationNetwork::Admob,
                                    .adNetwork = "admob",
                                    .adIdentifier = identifier,
                                    .adCurrency = "USD",
                                    .placement = ""};
}

}  // namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService
