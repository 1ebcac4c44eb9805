#pragma once
// Base of every advert network controller. The advert manager holds its controllers only through
// this class: it calls the load, ready, show and hide operations and subscribes to the notifications;
// it never calls a network SDK itself. A controller raises each notification synchronously on the
// thread where it handles the network's callback.
//
// The reload schedules are fire-and-forget: after a failed load a controller (or the manager, for an
// interstitial that was not ready) starts one, which waits 2, 4, 8, 16, then 32 s of game time for
// every further consecutive attempt, and then loads unless an advert became ready meanwhile. Only one
// reload per format waits at a time; the controller sets the attempt counter back to 0 when a load
// succeeds.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/VeskoSDK/Ads/Core/MediationNetwork.h"

namespace VeskoSDK::Ads::Core {

class AdService {
  public:
    // Member names are wire text (the revenue events' "ad_format").
    enum class AdType {
        reward = 0,
        interstitial = 1,
        banner = 2,
        banner_collapsible = 3,
        mrec = 4,
        aoa = 5,
        native = 6
    };

    // The revenue of one paid impression, passed by value from a controller through the manager to
    // analytics and attribution.
    struct AdValue {
        double value = 0;
        AdType adType = AdType::reward;
        MediationNetwork adPlatform = MediationNetwork::Admob;
        std::string adNetwork;     // the network that served the advert, as the SDK names it
        std::string adIdentifier;  // advert unit id
        std::string adCurrency = "USD";
        std::string placement;  // filled by the advert manager for rewarded and interstitial adverts
    };
    // A paid impression whose format the SDK gave only as text.
    struct AdValueNonDetermine {
        double value = 0;
        std::string adType;
        MediationNetwork adPlatform = MediationNetwork::Admob;
        std::string adNetwork;
        std::string adIdentifier;
        std::string adCurrency = "USD";
    };

    AdService() = default;
    virtual ~AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    engine::Event<> OnAdServiceInitializeFinished;
    engine::Event<> OnInterAdDisplay;
    engine::Event<> OnInterAdDisplayFail;
    engine::Event<> OnInterAdClose;
    engine::Event<> OnInterClicked;
    engine::Event<> OnInterLoadRequest;
    engine::Event<> OnInterLoadedSuccess;
    engine::Event<> OnInterLoadedFail;
    engine::Event<> OnRewardAdDisplay;
    engine::Event<> OnRewardAdDisplayFail;
    engine::Event<> OnRewardAdClose;
    engine::Event<> OnRewardReceive;
    engine::Event<> OnRewardLoadRequest;
    engine::Event<> OnRewardClicked;
    engine::Event<> OnRewardLoadedSuccess;
    engine::Event<> OnRewardLoadedFail;
    engine::Event<> OnBannerClicked;
    engine::Event<> OnBannerLoadRequest;
    engine::Event<> OnBannerLoaded;
    engine::Event<> OnBannerLoadedFail;
    engine::Event<> OnBannerShow;
    engine::Event<> OnMrecRequest;
    engine::Event<> OnMrecLoaded;
    engine::Event<> OnMrecLoadedFail;
    engine::Event<> OnMrecClicked;
    engine::Event<AdValue> OnAdPaid;
    engine::Event<AdValueNonDetermine> OnAdNonDeterminePaid;

    // True once the SDK finished initialising (set before OnAdServiceInitializeFinished).
    bool IsInit() const { return isInit_.load(); }

    virtual void Init() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadReward() = 0;
    virtual bool IsRewardReady() = 0;
    virtual void ShowReward() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // The medium rectangle, 300 by 250 dp.
    virtual void LoadMrec() = 0;
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
    virtual bool IsMrecReady() = 0;
    // Moves the top-left corner to `dpPos`, in density-independent pixels from the screen's top left.
    virtual void SetMrecPosition(engine::Vec2 dpPos) = 0;
    virtual void Dispose() {}

    // Fire and forget; safe from the network's callback thread (the wait runs on the main thread).
    void ScheduleReloadInterstitial();
    void ScheduleReloadReward();

    static constexpr int kMaxRetryExponent = 5;

  protected:
    void SetIsInit(bool isInit) { isInit_.store(isInit); }

    std::atomic<bool> _isScheduleReloadReward{false};
    std::atomic<bool> _isScheduleReloadInter{false};
    std::atomic<int> _rewardRetryAttempt{0};
    std::atomic<int> _interRetryAttempt{0};

  private:
    static engine::Task ScheduleReload(std::weak_ptr<AdService*> self, std::atomic<bool>& scheduled,
                                       std::atomic<int>& attempt, bool (AdService::*isReady)(),
                                       void (AdService::*load)());

    std::atomic<bool> isInit_{false};
    // Reads empty once the controller is gone, so a waiting reload never touches a dead one.
    std::shared_ptr<AdService*> lifetime_ = std::make_shared<AdService*>(this);
};

std::string_view ToString(AdService::AdType type);

}  // namespace VeskoSDK::Ads::Core
