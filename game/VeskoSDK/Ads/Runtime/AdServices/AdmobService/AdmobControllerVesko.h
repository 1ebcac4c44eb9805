#pragma once
// The second advert network: the advert service over its SDK (platform::admob::AdmobSdk) and the
// game's app-open provider. The advert manager uses it for app-open adverts only; its interstitial,
// rewarded, banner and MREC paths are complete but reached only through manager operations nothing
// in the game calls. Unit ids and switches come from AdmobConfig; an empty id switches its format off.
//
// App-open adverts: one load is in flight at a time; a failed load (an error, or an answer with
// neither advert nor error) is tried again 15 s of game time later, one waiting retry at a time and
// without a growing delay; a new advert replaces the held one, which is destroyed with its handlers;
// a closed advert is followed by a new load at once unless `onlyShowAoaOnce`; a failed show only
// logs. Interstitial and rewarded adverts reload 0.5 s after a close or a failed show and retry failed
// loads on the base's schedule; a failing MREC unit is retried every 0.5 s; banners are not retried.
//
// The SDK completes its initialisation on its own thread (only IsInit is set there); everything else
// runs on the main thread: the SDK raises advert events there once Init asked it to, and the rest is
// moved there at the next frame. Delayed work that finds the controller gone does nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Core/IAOAProvider.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobConfig.h"
#include "platform/admob/AdmobSdk.h"

namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService {

class AdmobControllerVesko : public Core::AdService, public Core::IAOAProvider {
  public:
    // `admobConfig` may be null: Init then logs and starts nothing.
    AdmobControllerVesko(std::shared_ptr<AdmobConfig> admobConfig,
                         std::shared_ptr<Core::FirebaseService> firebaseService);
    ~AdmobControllerVesko() override;

    void Init() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadReward() override;
    bool IsRewardReady() override;
    void ShowReward() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadMrec() override;
    void ShowMrec() override;
    void HideMrec() override;
    bool IsMrecReady() override;
    void SetMrecPosition(engine::Vec2 dpPos) override;

    void LoadAOA() override;
    void ShowAOA() override;
    bool IsAOAReady() override;
    engine::Event<>& onAOADisplay() override { return onAOADisplay_; }

    // Moves the MREC view to a screen position; the custom position is not remembered.
    void SetMrecPosition(platform::admob::AdPosition adPosition);
    // The next banner request asks for a collapsible banner.
    bool BannerIsCollapsible() const { return bannerIsCollapsible_; }
    void SetBannerIsCollapsible(bool value) { bannerIsCollapsible_ = value; }

    // What the controller holds (tests).
    const platform::admob::FullScreenAd* appOpenAd() const { return _appOpenAd.get(); }
    const platform::admob::BannerView* bannerView() const { return _bannerView.get(); }
    const platform::admob::BannerView* mrecView() const { return _mrecView.get(); }

    static constexpr float kAoaRetrySecs = 15;
    static constexpr float kReloadAfterCloseSecs = 0.5f;
    // The developer's test device.
    static constexpr const char* kTestDeviceId = "3F5C2A9D0B7E41C68D2F9A0E5B1C7D44";

  private:
    using AdPtr = std::shared_ptr<platform::admob::FullScreenAd>;
    using ViewPtr = std::shared_ptr<platform::admob::BannerView>;
    // A held advert or view with the handlers the controller attached to it.
    struct Handlers {
        std::vector<engine::ScopedSubscription> subscriptions;
        void Add(engine::Subscription s) { subscriptions.emplace_back(std::move(s)); }
    };

    void Later(float seconds, void (AdmobControllerVesko::*load)());
    void OnInitialized(const platform::admob::InitializationStatus& status);
    void RaisePaid(const platform::admob::AdValue& value, AdType type, const std::string& unit);
    platform::admob::AdmobSdk::LoadCallback OnLoaded(
        void (AdmobControllerVesko::*handler)(AdPtr, std::optional<platform::admob::AdError>));

    void OnAoaLoaded(AdPtr ad, std::optional<platform::admob::AdError> error);
    void ScheduleReloadAOA();
    static engine::Task ReloadAoaLater(std::weak_ptr<AdmobControllerVesko*> self);
    void DestroyAoa();

    void DestroyInterstitial();
    void OnInterstitialLoaded(AdPtr ad, std::optional<platform::admob::AdError> error);
    void DestroyRewarded();
    void OnRewardedLoaded(AdPtr ad, std::optional<platform::admob::AdError> error);

    void CreateBannerView();
    void CreateMrecView();
    void DestroyMrecView();

    platform::admob::AdmobSdk& sdk_;
    std::shared_ptr<AdmobConfig> _admobConfig;
    std::shared_ptr<Core::FirebaseService> _firebaseService;  // not used
    engine::Event<> onAOADisplay_;
    bool bannerIsCollapsible_ = false;
    static constexpr engine::Vec2 _invalidPosition{-10000, -10000};
    engine::Vec2 _mrecCustomPosition = _invalidPosition;
    bool _isMrecLoaded = false;
    bool aoaLoading_ = false;          // an app-open load waits for its answer
    bool aoaReloadScheduled_ = false;  // an app-open retry waits

    AdPtr _interstitialAd, _rewardedAd, _appOpenAd;
    ViewPtr _bannerView, _mrecView;
    Handlers interHandlers_, rewardHandlers_, aoaHandlers_, bannerHandlers_, mrecHandlers_;
    // Reads empty once the controller is gone, so work still on its way does nothing.
    std::shared_ptr<AdmobControllerVesko*> lifetime_ = std::make_shared<AdmobControllerVesko*>(this);
};

}  // namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService
