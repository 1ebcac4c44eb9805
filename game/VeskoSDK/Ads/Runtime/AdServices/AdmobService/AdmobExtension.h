#pragma once
// Turns the second network's paid value (micros of a currency) into the revenue record the advert
// manager hands to analytics and attribution.

#include <string>

#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "platform/admob/AdmobTypes.h"

namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService {

class AdmobExtension {
  public:
    // value = micros / 1,000,000; platform Admob, network "admob", currency "USD" (the SDK's own
    // currency code is not used), no placement.
    static Core::AdService::AdValue ConvertToBaseAdValue(const platform::admob::AdValue& adValue,
                                                         Core::AdService::AdType adType,
                                                         const std::string& identifier);
};

}  // namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService
