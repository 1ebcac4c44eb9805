#pragma once
// The game's single door to analytics and remote config. Every part of the game sends its events
// through FirebaseService::Instance() and reads remote config through GetRemoteConfig<RemoteConfig>().
// Analytics calls never fail towards the caller: a failing client is caught and logged inside.
//
// The flags are set on the client's threads and read by the main thread, so they are atomic; none
// ever goes back to false. A service must be owned by a std::shared_ptr before Init (its
// continuations hold it weakly, so one that is gone is never called back).

#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "game/VeskoSDK/Ads/Core/EventParameter.h"

namespace VeskoSDK::Ads::Core {

class FirebaseService : public std::enable_shared_from_this<FirebaseService> {
  public:
    virtual ~FirebaseService() = default;

    // The service in use in the current Engine's world: set by AnalyticController, cleared when it is
    // destroyed. Null before, and while no Engine lives. Safe from any thread.
    static FirebaseService* Instance();
    // Main thread (a test installs its fake here).
    static void SetInstance(FirebaseService* service);

    // The client's dependencies were available and collection was switched on.
    bool IsInit() const { return isInit_.load(); }
    // Remote values were fetched, activated and applied.
    bool IsFetchSuccess() const { return isFetchSuccess_.load(); }
    // A fetch result has been applied (in the dummy: the defaults).
    bool HasFetchedRemoteConfigs() const { return hasFetchedRemoteConfigs_.load(); }

    engine::Event<> onRemoteFetchCompleted;  // after every fetch, whatever its outcome
    engine::Event<> onRemoteConfigUpdate;    // after fetched values were applied
    engine::Event<> onRemoteFetchSuccess;    // right after onRemoteConfigUpdate

    virtual void Init() = 0;
    // Returns false when the client failed (already logged); callers may ignore the answer.
    virtual bool LogEvent(const std::string& eventName, const std::vector<EventParameter>& parameters) = 0;
    virtual void LogAdEvent(const std::string& eventName, const std::string& placement,
                            const std::string& error) = 0;
    virtual void LogAdPaidEvent(AdService::AdValue adValue) = 0;
    virtual void LogAdNonDeterminePaidEvent(AdService::AdValueNonDetermine adValue) = 0;
    // The live record when T is the record type the service keeps; otherwise null (logged).
    template <typename T>
    T* GetRemoteConfig() {
        return static_cast<T*>(RemoteConfigAs(typeid(T)));
    }

    // A one-time funnel event: sent at most once per installation, remembered in the preference
    // store under its own name (only once a send went through).
    void LogEventFTUE(const std::string& eventName, const std::vector<EventParameter>& parameters);

  protected:
    virtual void* RemoteConfigAs(const std::type_info& type) = 0;

    std::atomic<bool> isInit_{false};
    std::atomic<bool> isFetchSuccess_{false};
    std::atomic<bool> hasFetchedRemoteConfigs_{false};
};

}  // namespace VeskoSDK::Ads::Core
