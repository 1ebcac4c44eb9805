#pragma once
// The attribution service: start-up, the install's attribution id, advert revenue and custom events.
// Revenue may arrive on a network's callback thread; implementations are safe from any thread.

#include <map>
#include <optional>
#include <string>

#include "game/VeskoSDK/Ads/Core/AdService.h"

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

class MmpService {
  public:
    using EventValues = std::map<std::string, std::string>;

    virtual ~MmpService() = default;
    virtual void Init() = 0;
    virtual std::string GetUserID() = 0;
    virtual void TrackAdEvent(Core::AdService::AdValue adValue) = 0;
    virtual void TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine adValue) = 0;
    // With `isCustomEventKey` the event is sent as "af_" + `eventKey`; without values it has none.
    virtual void TrackCustomEvent(const std::string& eventKey, std::optional<EventValues> eventValues,
                                  bool isCustomEventKey) = 0;
};

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
