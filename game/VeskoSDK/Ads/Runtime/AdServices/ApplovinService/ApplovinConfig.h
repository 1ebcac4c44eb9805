#pragma once
// The main mediation network's advert unit ids. With the simulated network they are only keys of
// its records; no SDK key is needed.

#include <string>

#include "platform/mediation/MediationTypes.h"

namespace VeskoSDK::Ads::Runtime::AdServices::ApplovinService {

struct ApplovinConfig {
    std::string appKey;  // not read
    std::string interID = "inter";
    std::string rewardID = "reward";
    std::string bannerID = "banner";
    std::string aoaID = "aoa";
    std::string mrecID = "mrec";
    // Where the banner is created.
    platform::mediation::ViewPosition bannerPosition = platform::mediation::ViewPosition::TopCenter;
};

}  // namespace VeskoSDK::Ads::Runtime::AdServices::ApplovinService
