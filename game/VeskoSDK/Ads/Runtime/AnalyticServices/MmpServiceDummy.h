#pragma once
// An attribution service that does nothing. Nothing in the game uses it.

#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

class MmpServiceDummy : public MmpService {
  public:
    void Init() override {}
    std::string GetUserID() override { return {}; }
    void TrackAdEvent(Core::AdService::AdValue) override {}
    void TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine) override {}
    void TrackCustomEvent(const std::string&, std::optional<EventValues>, bool) override {}
};

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
