/*
 * Names the advert types and retries loads that are due again. Interstitial and reward each pass
 * their own flag, counter and member functions to one shared coroutine, so their delays grow
 * independently.
 */
#include "game/VeskoSDK/Ads/Core/AdService.h"

#include <algorithm>

#include "engine/async/Async.h"

namespace VeskoSDK::Ads::Core {

std::string_view ToString(AdService::AdType type) {
    switch (type) {
        case AdService::AdType::reward:
            return "reward";
        case AdService::AdType::interstitial:
            return "interstitial";
        case AdService::AdType::banner:
            return "banner";
        case AdService::AdType::banner_collapsible:
            return "banner_collapsible";
        case AdService::AdType::mrec:
            return "mrec";
        case AdService::AdType::aoa:
            return "aoa";
        case AdService::AdType::native:
            return "native";
    }
    // Reached only by a value outside the enumerators.
    return "reward";
}

void AdService::ScheduleReloadInterstitial() {
    ScheduleReload(lifetime_, _isScheduleReloadInter, _interRetryAttempt, &AdService::IsInterstitialReady,
                   &AdService::LoadInterstitial);
}

void AdService::ScheduleReloadReward() {
    ScheduleReload(lifetime_, _isScheduleReloadReward, _rewardRetryAttempt, &AdService::IsRewardReady,
                   &AdService::LoadReward);
}

// `scheduled` and `attempt` are members of the controller that `self` names; they are touched only
// while it lives.
engine::Task AdService::ScheduleReload(std::weak_ptr<AdService*> self, std::atomic<bool>& scheduled,
                                       std::atomic<int>& attempt, bool (AdService::*isReady)(),
                                       void (AdService::*load)()) {
    if (scheduled.exchange(true)) co_return;  // a reload already waits; the counter stays
    // The delay doubles with each scheduled reload: a counter at 0 waits 2 s, then 4 s, then 8 s,
    // until the exponent reaches its cap.
    const int exponent = std::min(attempt.load() + 1, kMaxRetryExponent);
    attempt.store(exponent);
    co_await engine::Async::Delay(static_cast<float>(1 << exponent));
    // The controller may be gone after the delay, so its flag is not touched until the lock
    // succeeds.
    auto alive = self.lock();
    if (!alive) co_return;
    AdService& service = **alive;
    // Cleared before the load, so a reload requested from within it can be scheduled.
    scheduled.store(false);
    if (!(service.*isReady)()) (service.*load)();
}

}  // namespace VeskoSDK::Ads::Core
