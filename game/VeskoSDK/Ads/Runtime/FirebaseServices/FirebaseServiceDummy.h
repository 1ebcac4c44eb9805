#pragma once
// An analytics service that sends nothing: it writes what it would send to the debug log and serves
// the built-in remote-config defaults. Nothing in the game uses it; it stands in where no analytics
// client may be reached.

#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace VeskoSDK::Ads::Runtime::FirebaseServices {

class FirebaseServiceDummy : public Core::FirebaseService {
  public:
    // Reports the defaults as fetched (HasFetchedRemoteConfigs) without a fetch (IsFetchSuccess stays false).
    void Init() override;
    bool LogEvent(const std::string& eventName, const std::vector<Core::EventParameter>& parameters) override;
    void LogAdEvent(const std::string& eventName, const std::string& placement,
                    const std::string& error) override;
    void LogAdPaidEvent(Core::AdService::AdValue adValue) override;
    void LogAdNonDeterminePaidEvent(Core::AdService::AdValueNonDetermine adValue) override;

  protected:
    void* RemoteConfigAs(const std::type_info& type) override;

  private:
    RemoteConfig _remoteConfig;
};

}  // namespace VeskoSDK::Ads::Runtime::FirebaseServices
