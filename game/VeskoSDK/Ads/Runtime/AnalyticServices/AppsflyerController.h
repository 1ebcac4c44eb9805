#pragma once
// The attribution service in use: the AppsFlyer client, set up by an AppsflyerObject. Revenue goes
// out with the record's own currency (unlike the analytics revenue event, always in US dollars).

#include "engine/core/Ref.h"
#include "game/VeskoSDK/Ads/Core/MediationNetwork.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"
#include "platform/attribution/AttributionTypes.h"

namespace platform::attribution {
class AttributionClient;
}

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

class AppsflyerController : public MmpService {
  public:
    // Uses the current engine's attribution client (main thread).
    explicit AppsflyerController(AppsflyerObject* appsFlyerObjectScript);

    void Init() override;
    std::string GetUserID() override;
    void TrackAdEvent(Core::AdService::AdValue adValue) override;
    void TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine adValue) override;
    void TrackCustomEvent(const std::string& eventKey, std::optional<EventValues> eventValues,
                          bool isCustomEventKey) override;

    static platform::attribution::MediationNetworkCode GetMediationType(Core::MediationNetwork network);

  private:
    void LogRevenue(const std::string& adPlatformName, Core::MediationNetwork adPlatform,
                    const std::string& adNetwork, const std::string& adIdentifier,
                    const std::string& adFormat, const std::string& placement, double value,
                    const std::string& currency);

    engine::Ref<AppsflyerObject> _appsFlyerObjectScript;
    platform::attribution::AttributionClient& client_;
};

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
