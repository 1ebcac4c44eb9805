#pragma once
// The attribution service handed out before the real one exists. The real service is created only
// after consent, but callers (the gift box, the advert funnel) may reach attribution earlier: until
// Attach, calls are kept in order; Attach hands them to the real service in that order, and every
// later call goes straight through. A call that throws is logged and the rest go on. GetUserID
// answers "" until then (no id exists yet). Safe from any thread; the order of calls from several
// threads is the order they took the lock.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

class QueuedMmpService : public MmpService {
  public:
    // A second Attach is ignored (logged): the first real service stays.
    void Attach(std::shared_ptr<MmpService> service);
    bool IsAttached() const;
    size_t QueuedCount() const;

    void Init() override;
    std::string GetUserID() override;
    void TrackAdEvent(Core::AdService::AdValue adValue) override;
    void TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine adValue) override;
    void TrackCustomEvent(const std::string& eventKey, std::optional<EventValues> eventValues,
                          bool isCustomEventKey) override;

  private:
    void Forward(std::function<void(MmpService&)> call);
    // Runs `call` on the real service (held under the lock); an exception from it is logged.
    void Call(const std::function<void(MmpService&)>& call);

    mutable std::mutex mutex_;
    std::shared_ptr<MmpService> target_;
    std::vector<std::function<void(MmpService&)>> queued_;
};

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
