/*
 * Drives the mediation SDK for five advert formats and reports back through the base service's
 * notifications. Init starts the SDK; its completion attaches the advert callbacks and only then
 * announces the service as ready. From there SDK events pass through OnMain, which moves them to
 * the main thread and drops them if the controller has gone. Full-screen formats form a loop: a
 * load is answered, the advert is shown, and its close or failure queues the next load through
 * ReloadLater or the base's retry schedule. App-open adverts repeat the same loop with their own
 * timing, while banner and MREC views are created once and left to the SDK.
 */
#include "game/VeskoSDK/Ads/Runtime/AdServices/ApplovinService/ApplovinControllerVesko.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"
#include "platform/mediation/MediationSdk.h"

namespace VeskoSDK::Ads::Runtime::AdServices::ApplovinService {

using platform::mediation::AdInfo;
using platform::mediation::ErrorInfo;
using platform::mediation::Reward;
using Utils::ActionUtility;

// The current SDK instance is bound here for good, so it must exist before the controller is built
// and outlive it.
ApplovinControllerVesko::ApplovinControllerVesko(ApplovinConfig config,
                                                 std::shared_ptr<Core::FirebaseService> firebaseService,
                                                 std::shared_ptr<AnalyticServices::MmpService> mmpService)
    : sdk_(platform::mediation::MediationSdk::Current()),
      _config(std::move(config)),
      _firebaseService(std::move(firebaseService)),
      _mmpService(std::move(mmpService)) {}

// The queued action holds a weak reference to the pointer cell `lifetime_`, not to the controller.
// Locking it does not prolong the controller's life, so the check relies on the controller being
// destroyed on the main thread, where the action runs.
void ApplovinControllerVesko::OnMain(std::function<void(ApplovinControllerVesko&)> handler) {
    ActionUtility::StartActionOnMainThread(
        [weak = std::weak_ptr<ApplovinControllerVesko*>(lifetime_), handler = std::move(handler)] {
            if (auto alive = weak.lock()) handler(**alive);
        });
}

// The load is called through its member pointer when the delay ends, so its own checks see the
// state of that moment: an interstitial that became ready meanwhile is not requested again.
void ApplovinControllerVesko::ReloadLater(void (ApplovinControllerVesko::*load)(), float seconds) {
    ActionUtility::StartActionDelay(
        [weak = std::weak_ptr<ApplovinControllerVesko*>(lifetime_), load] {
            if (auto alive = weak.lock()) ((**alive).*load)();
        },
        seconds);
}

void ApplovinControllerVesko::Init() {
    // Subscribed before InitializeSdk, so the completion cannot be raised while nobody listens.
    initSubscription_ = sdk_.onSdkInitialized.Subscribe([this](const platform::mediation::SdkConfiguration&) {
        OnMain([](auto& c) { c.OnSdkInitialized(); });
    });
    // The user id is handed over before initialisation starts. The measurement service's own Init
    // runs later, in OnSdkInitialized; an empty id, or no service at all, leaves the SDK's user id
    // unset.
    std::string id = _mmpService ? _mmpService->GetUserID() : std::string();
    if (!id.empty()) sdk_.SetUserId(id);
    sdk_.InitializeSdk();
}

// The order matters: listeners of the finish notification may start loading at once, and by then
// the callbacks must be attached and IsInit set. It should run once, as each run of
// SubscribeCallbacks appends a whole set of handlers.
void ApplovinControllerVesko::OnSdkInitialized() {
    SubscribeCallbacks();
    if (_mmpService) _mmpService->Init();
    SetIsInit(true);
    OnAdServiceInitializeFinished();
}

// With no listener the record is not built. The revenue is passed on unscaled, unlike the second
// network's, which arrives in micros.
void ApplovinControllerVesko::RaisePaid(AdType type, const AdInfo& info) {
    if (OnAdPaid.Count() == 0) return;
    OnAdPaid(AdValue{.value = info.revenue,
                     .adType = type,
                     .adPlatform = Core::MediationNetwork::Applovin,
                     .adNetwork = info.networkName,
                     .adIdentifier = info.adUnitId,
                     .adCurrency = "USD",
                     .placement = ""});
}

void ApplovinControllerVesko::SubscribeCallbacks() {
    using Self = ApplovinControllerVesko;
    auto& inter = sdk_.interstitial;
    auto& reward = sdk_.rewarded;
    // Adapts a handler to any of the SDK's event signatures: the leading unit id is dropped and
    // the remaining arguments are passed on after the controller. Handlers therefore cannot tell
    // units apart, which suffices with one unit per format.
    auto on = [this](auto handler) {
        return [this, handler](const std::string&, const auto&... rest) {
            // Copies: the SDK's records do not outlive its callback.
            OnMain([handler, rest...](Self& c) { handler(c, rest...); });
        };
    };
    // Keeping the subscriptions in `callbacks_` ties them to the controller's life; a handler
    // added without it would not be released with the rest.
    auto add = [this](engine::Subscription s) { callbacks_.emplace_back(std::move(s)); };

    add(inter.onAdLoaded.Subscribe(on([](Self& c, const AdInfo&) {
        // A success clears the count of failed attempts, so an earlier run of failures does not
        // carry over to the next one.
        c._interRetryAttempt = 0;
        engine::Log::Debug("Applovin Inter loaded");
        c.OnInterLoadedSuccess();
    })));
    add(inter.onAdLoadFailed.Subscribe(on([](Self& c, const ErrorInfo& error) {
        c.ScheduleReloadInterstitial();
        engine::Log::Debug("Applovin Inter loaded Failed{}", error.ToString());
        c.OnInterLoadedFail();
    })));
    add(inter.onAdDisplayed.Subscribe(on([](Self& c, const AdInfo&) { c.OnInterAdDisplay(); })));
    add(inter.onAdDisplayFailed.Subscribe(on([](Self& c, const ErrorInfo&, const AdInfo&) {
        c.OnInterAdDisplayFail();
        c.ReloadLater(&Self::LoadInterstitial);
    })));
    add(inter.onAdClicked.Subscribe(on([](Self& c, const AdInfo&) { c.OnInterClicked(); })));
    add(inter.onAdHidden.Subscribe(on([](Self& c, const AdInfo&) {
        c.OnInterAdClose();
        c.ReloadLater(&Self::LoadInterstitial);
    })));
    add(inter.onAdRevenuePaid.Subscribe(
        on([](Self& c, const AdInfo& info) { c.RaisePaid(AdType::interstitial, info); })));

    add(reward.onAdLoaded.Subscribe(on([](Self& c, const AdInfo&) {
        engine::Log::Debug("Applovin Rewarded ad loaded");
        c._rewardRetryAttempt = 0;
        c.OnRewardLoadedSuccess();
    })));
    add(reward.onAdLoadFailed.Subscribe(on([](Self& c, const ErrorInfo& error) {
        c.ScheduleReloadReward();
        engine::Log::Debug("Applovin Rewarded ad loaded Failed {}", error.ToString());
        c.OnRewardLoadedFail();
    })));
    add(reward.onAdDisplayed.Subscribe(on([](Self& c, const AdInfo&) { c.OnRewardAdDisplay(); })));
    add(reward.onAdDisplayFailed.Subscribe(on([](Self& c, const ErrorInfo&, const AdInfo&) {
        c.ReloadLater(&Self::LoadReward);
        c.OnRewardAdDisplayFail();
    })));
    add(reward.onAdClicked.Subscribe(on([](Self& c, const AdInfo&) {
        engine::Log::Debug("Rewarded ad clicked");
        c.OnRewardClicked();
    })));
    // The reload is queued before the close is announced, the reverse of the interstitial. As it
    // runs 0.5 s later, listeners still hear of the close before the load starts.
    add(reward.onAdHidden.Subscribe(on([](Self& c, const AdInfo&) {
        c.ReloadLater(&Self::LoadReward);
        c.OnRewardAdClose();
    })));
    // The SDK's reward record is ignored; listeners learn only that a reward was earned. It is
    // reported apart from the close, and no order between the two is enforced here.
    add(reward.onAdReceivedReward.Subscribe(
        on([](Self& c, const Reward&, const AdInfo&) { c.OnRewardReceive(); })));
    add(reward.onAdRevenuePaid.Subscribe(
        on([](Self& c, const AdInfo& info) { c.RaisePaid(AdType::reward, info); })));

    auto& banner = sdk_.banner;
    // Each loaded event also counts as a show, without checking whether the banner is visible at
    // that moment.
    add(banner.onAdLoaded.Subscribe(on([](Self& c, const AdInfo&) {
        engine::Log::Debug("Applovin Banner ad loaded");
        c.OnBannerLoaded();
        c.OnBannerShow();
    })));
    // No reload is queued, because the SDK refreshes the view by itself.
    add(banner.onAdLoadFailed.Subscribe(on([](Self& c, const ErrorInfo& error) {
        engine::Log::Debug("Applovin Banner ad loaded Failed: {}", error.ToString());
        c.OnBannerLoadedFail();
    })));
    add(banner.onAdClicked.Subscribe(on([](Self& c, const AdInfo&) { c.OnBannerClicked(); })));
    add(banner.onAdRevenuePaid.Subscribe(
        on([](Self& c, const AdInfo& info) { c.RaisePaid(AdType::banner, info); })));

    auto& mrec = sdk_.mrec;
    add(mrec.onAdLoaded.Subscribe(on([](Self& c, const AdInfo&) {
        // Nothing in this class clears the flag again, so IsMrecReady tells that an advert has
        // loaded at least once, even after a later failed load or a hide.
        c._isMrecLoaded = true;
        engine::Log::Debug("Applovin Mrec ad loaded");
        c.OnMrecLoaded();
    })));
    add(mrec.onAdLoadFailed.Subscribe(on([](Self& c, const ErrorInfo& error) {
        c.OnMrecLoadedFail();
        engine::Log::Debug("Applovin Mrec ad loaded Failed: {}", error.ToString());
    })));
    add(mrec.onAdClicked.Subscribe(on([](Self& c, const AdInfo&) { c.OnMrecClicked(); })));
    add(mrec.onAdRevenuePaid.Subscribe(
        on([](Self& c, const AdInfo& info) { c.RaisePaid(AdType::mrec, info); })));

    // App-open: clicks and displays need nothing here.
    auto& aoa = sdk_.appOpen;
    add(aoa.onAdLoaded.Subscribe(
        on([](Self&, const AdInfo&) { engine::Log::Debug("Applovin Aoa ad loaded"); })));
    // The wait is the same after each failure, with no attempt count, unlike the full-screen
    // formats.
    add(aoa.onAdLoadFailed.Subscribe(on([](Self& c, const ErrorInfo& error) {
        engine::Log::Debug("{}", error.ToString());
        c.ReloadLater(&Self::LoadAOA, kAoaRetrySecs);
    })));
    add(aoa.onAdDisplayFailed.Subscribe(on([](Self& c, const ErrorInfo&, const AdInfo&) { c.LoadAOA(); })));
    add(aoa.onAdHidden.Subscribe(on([](Self& c, const AdInfo&) { c.LoadAOA(); })));
    add(aoa.onAdRevenuePaid.Subscribe(
        on([](Self& c, const AdInfo& info) { c.RaisePaid(AdType::aoa, info); })));
}

// Shared by the interstitial and rewarded loads, which differ only in the unit, the member
// pointers and the event. `loadRequest` is raised only once the SDK has been asked, so a call that
// stops at a check is not counted as a request.
void ApplovinControllerVesko::LoadFullScreen(
    const std::string& unit, const char* name, bool (ApplovinControllerVesko::*isReady)(),
    void (platform::mediation::MediationSdk::*load)(const std::string&), const engine::Event<>& loadRequest) {
    if (unit.empty()) return;
    engine::Log::Debug("Applovin Load {}", name);
    // A load asked for too early is dropped, not queued; the caller must ask again after
    // initialisation.
    if (!sdk_.IsInitialized()) return;
    if ((this->*isReady)()) {
        engine::Log::Debug("Applovin Load {} - AdsIsReady - Not Load", name);
        return;
    }
    (sdk_.*load)(unit);
    loadRequest();
}

void ApplovinControllerVesko::LoadInterstitial() {
    LoadFullScreen(_config.interID, "Interstitial", &ApplovinControllerVesko::IsInterstitialReady,
                   &platform::mediation::MediationSdk::LoadInterstitial, OnInterLoadRequest);
}

bool ApplovinControllerVesko::IsInterstitialReady() {
    return sdk_.IsInterstitialReady(_config.interID);
}

// Readiness is not checked here, so callers ask IsInterstitialReady first. The outcome arrives
// later through the displayed or display-failed callback.
void ApplovinControllerVesko::ShowInterstitial() {
    sdk_.ShowInterstitial(_config.interID);
}

void ApplovinControllerVesko::LoadReward() {
    LoadFullScreen(_config.rewardID, "Reward", &ApplovinControllerVesko::IsRewardReady,
                   &platform::mediation::MediationSdk::LoadRewardedAd, OnRewardLoadRequest);
}

bool ApplovinControllerVesko::IsRewardReady() {
    return sdk_.IsRewardedAdReady(_config.rewardID);
}

void ApplovinControllerVesko::ShowReward() {
    sdk_.ShowRewardedAd(_config.rewardID);
}

// Only stops waiting for initialisation; the advert callbacks stay attached until the controller
// is destroyed.
void ApplovinControllerVesko::Dispose() {
    initSubscription_.Reset();
}

// ---- Banner and MREC ----------------------------------------------------------------------------
// The SDK loads and refreshes both views by itself once they are created.

void ApplovinControllerVesko::LoadBanner() {
    // An empty id switches the format off. Unlike the full-screen loads, nothing below checks that
    // the SDK is initialised, so call this after the finish notification.
    if (_config.bannerID.empty()) return;
    sdk_.CreateBanner(_config.bannerID, _config.bannerPosition);
    sdk_.SetBannerExtraParameter(_config.bannerID, "adaptive_banner", "false");
    sdk_.SetBannerBackgroundColor(_config.bannerID, 0, 0, 0, 1);
    sdk_.SetBannerWidth(_config.bannerID, static_cast<float>(engine::Screen::width()));
    engine::Log::Debug("Applovin Start Load Banner");
    OnBannerLoadRequest();
}

void ApplovinControllerVesko::ShowBanner() {
    // The banner needs an explicit yes from the remote config: without the service or its config,
    // or with `banner_ad_on` false, the call does nothing.
    const auto* remote =
        _firebaseService ? _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>() : nullptr;
    if (remote && remote->banner_ad_on) sdk_.ShowBanner(_config.bannerID);
}

void ApplovinControllerVesko::HideBanner() {
    sdk_.HideBanner(_config.bannerID);
}

void ApplovinControllerVesko::DestroyBanner() {
    sdk_.DestroyBanner(_config.bannerID);
}

void ApplovinControllerVesko::LoadMrec() {
    if (_config.mrecID.empty()) return;
    // Tests whether a custom position was set, by squared distance from the sentinel. Unset gives
    // 0 and the bottom centre; a position of (0, 0) gives 200,000,000 and is used as it stands.
    const engine::Vec2 d = _mrecCustomPosition - _invalidPosition;
    if (d.x * d.x + d.y * d.y < 1e-10f)
        sdk_.CreateMRec(_config.mrecID, platform::mediation::ViewPosition::BottomCenter);
    else
        sdk_.CreateMRec(_config.mrecID, _mrecCustomPosition.x, _mrecCustomPosition.y);
    OnMrecRequest();
    engine::Log::Debug("Applovin Start Load Mrec");
}

void ApplovinControllerVesko::ShowMrec() {
    sdk_.ShowMRec(_config.mrecID);
}

void ApplovinControllerVesko::HideMrec() {
    sdk_.HideMRec(_config.mrecID);
}

bool ApplovinControllerVesko::IsMrecReady() {
    return _isMrecLoaded;
}

// Stored as well as sent, so a position set before LoadMrec decides where the view is created, and
// one set later moves it.
void ApplovinControllerVesko::SetMrecPosition(engine::Vec2 dpPos) {
    _mrecCustomPosition = dpPos;
    sdk_.UpdateMRecPosition(_config.mrecID, dpPos.x, dpPos.y);
}

// As this position is not stored, a later LoadMrec goes back to the custom position, or to the
// bottom centre if none was set.
void ApplovinControllerVesko::SetMrecPosition(platform::mediation::ViewPosition position) {
    sdk_.UpdateMRecPosition(_config.mrecID, position);
}

// ---- App-open ------------------------------------------------------------------------------------
// Served as written, though the game takes its app-open adverts from the second network.

void ApplovinControllerVesko::LoadAOA() {
    // Loads without the initialisation and readiness checks of LoadFullScreen and raises no
    // request notification.
    if (_config.aoaID.empty()) return;
    sdk_.LoadAppOpenAd(_config.aoaID);
    engine::Log::Debug("Applovin Start Load Aoa");
}

void ApplovinControllerVesko::ShowAOA() {
    sdk_.ShowAppOpenAd(_config.aoaID);
}

bool ApplovinControllerVesko::IsAOAReady() {
    return sdk_.IsAppOpenAdReady(_config.aoaID);
}

}  // namespace VeskoSDK::Ads::Runtime::AdServices::ApplovinService
