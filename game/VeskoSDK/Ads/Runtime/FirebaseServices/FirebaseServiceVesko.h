#pragma once
// The analytics and remote-config service the game uses. Init runs the client's dependency check;
// when the dependencies are available (the answer comes on a worker thread) it switches collection
// on, hands over the in-app defaults and, back on the main thread, fetches once with a cache
// expiration of zero. A successful fetch is activated and only values whose source is the server
// are applied to the live record; then onRemoteConfigUpdate runs its subscribers in order and
// IsFetchSuccess turns true. Any failure keeps the built-in defaults. It also turns the game's
// events into the analytics wire form (see LogEvent and LogAdEvent).

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"
#include "platform/analytics/AnalyticsClient.h"

namespace VeskoSDK::Ads::Runtime::FirebaseServices {

class FirebaseServiceVesko : public Core::FirebaseService {
  public:
    // `shouldUseCacheRemote` is kept for its callers; nothing reads it. Uses the current engine's
    // analytics client.
    explicit FirebaseServiceVesko(bool shouldUseCacheRemote);

    void Init() override;
    // Sends `eventName` with one text parameter per element, in order; with none, the single
    // parameter "empty" = "empty".
    bool LogEvent(const std::string& eventName, const std::vector<Core::EventParameter>& parameters) override;
    // With a placement: "placement" and "error"; without one: "placement" alone when there is no
    // error either, and no parameters at all when there is.
    void LogAdEvent(const std::string& eventName, const std::string& placement,
                    const std::string& error) override;
    // "ad_impression" with seven parameters; "value" is the only number and "currency" always "USD".
    void LogAdPaidEvent(Core::AdService::AdValue adValue) override;
    void LogAdNonDeterminePaidEvent(Core::AdService::AdValueNonDetermine adValue) override;

    // Waits until the network is reachable, then 2 s of game time, then fetches again. Does nothing
    // while one such refetch already waits. Nothing in the game starts it.
    void SchedulingRefetchRemote();

  protected:
    void* RemoteConfigAs(const std::type_info& type) override;

  private:
    void CreateDefaultConfig();
    void OnDependencyStatus(platform::analytics::DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete(platform::analytics::TaskOutcome outcome);
    void ApplyActivatedValues();
    void SendRevenue(std::string adPlatform, std::string adSource, std::string adUnitName,
                     std::string adFormat, std::string placement, double value);
    std::weak_ptr<FirebaseServiceVesko> Weak();
    static engine::Task RefetchWhenOnline(std::weak_ptr<FirebaseServiceVesko> weak);

    RemoteConfig _remoteConfig;
    std::vector<std::pair<std::string, platform::analytics::DefaultValue>> _remoteConfigMap;
    std::atomic<bool> _isSchedulingRefetch{false};
    platform::analytics::AnalyticsClient& client_;
};

}  // namespace VeskoSDK::Ads::Runtime::FirebaseServices
