/*
 * Runs the app-open, interstitial, rewarded, banner and MREC adverts of the platform's AdMob SDK
 * and turns the SDK's callbacks into the advert service's own events. Init starts the SDK and
 * raises OnAdServiceInitializeFinished on the main thread; loading is left to the callers. A
 * full-screen advert goes through load, answer, subscription, show and reload, with each new
 * advert replacing the one held before. Banner and MREC instead keep a view that can be loaded
 * again and is shown or hidden separately. Work that may finish late holds a weak reference to
 * `lifetime_`, so it does nothing once the controller is gone.
 */
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobControllerVesko.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobExtension.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"

namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService {

using platform::admob::AdError;
using platform::admob::AdRequest;
using PaidValue = platform::admob::AdValue;
using Utils::ActionUtility;
using Self = AdmobControllerVesko;

namespace {

// A dp coordinate as the SDK takes it: truncated toward zero, clamped first (a float beyond int's
// range has no defined conversion).
int WholeDp(float v) {
    // The finite test comes first because a clamp lets NaN through. So 12.9 gives 12, -3.7 gives
    // -3, 5e9 gives 1000000, and NaN or either infinity gives 0 rather than the limit.
    constexpr float kLimit = 1e6f;
    return static_cast<int>(std::isfinite(v) ? std::clamp(v, -kLimit, kLimit) : 0.0f);
}

}  // namespace

// Construction only stores its arguments; no request leaves before Init or a load call. The config
// may be null, which is why Init and the load methods each test it.
AdmobControllerVesko::AdmobControllerVesko(std::shared_ptr<AdmobConfig> admobConfig,
                                           std::shared_ptr<Core::FirebaseService> firebaseService)
    : sdk_(platform::admob::AdmobSdk::Current()),
      _admobConfig(std::move(admobConfig)),
      _firebaseService(std::move(firebaseService)) {}

// No pending wait has to be cancelled here: `lifetime_` goes with the object, and a delayed load
// or late SDK answer then fails to lock its weak reference.
AdmobControllerVesko::~AdmobControllerVesko() = default;

// Runs one of the parameterless load methods after a delay. The lambda holds the weak token
// instead of `this`, so a delay that outlasts the controller ends without a call.
void AdmobControllerVesko::Later(float seconds, void (AdmobControllerVesko::*load)()) {
    ActionUtility::StartActionDelay(
        [weak = std::weak_ptr<Self*>(lifetime_), load] {
            // The token points to a pointer to the controller, hence the two dereferences before
            // the member call.
            if (auto alive = weak.lock()) ((**alive).*load)();
        },
        seconds);
}

// Wraps a member function as the SDK's load callback and moves its answer to the main thread, so
// the handlers can change the controller's state without locks.
platform::admob::AdmobSdk::LoadCallback AdmobControllerVesko::OnLoaded(
    void (AdmobControllerVesko::*handler)(AdPtr, std::optional<AdError>)) {
    // The SDK may answer after this controller is gone: the answer then goes nowhere.
    return [weak = std::weak_ptr<Self*>(lifetime_), handler](AdPtr ad, std::optional<AdError> error) {
        // The advert and error are captured by value because this inner action may run after the
        // SDK's callback has returned. The token is locked only here, at delivery, so a controller
        // destroyed in between is noticed.
        ActionUtility::StartActionOnMainThread([weak, handler, ad, error] {
            if (auto alive = weak.lock()) ((**alive).*handler)(ad, error);
        });
    };
}

// Shared by all five formats. The three full-screen formats pass the unit id they copied when the
// advert arrived; the banner and MREC read it from the config at the time of payment.
void AdmobControllerVesko::RaisePaid(const PaidValue& value, AdType type, const std::string& unit) {
    OnAdPaid(AdmobExtension::ConvertToBaseAdValue(value, type, unit));
}

// ---- initialisation --------------------------------------------------------------------------------

void AdmobControllerVesko::Init() {
    // Without a config the finished event is never raised, so whoever waits for it before loading
    // asks for nothing.
    if (!_admobConfig) {
        engine::Log::Error("Admob config is null, unable to start");
        return;
    }
    // The advert event handlers further down raise the controller's events directly, with no
    // thread change of their own, so they depend on this setting. Load answers do not: OnLoaded
    // moves those itself.
    sdk_.SetRaiseAdEventsOnMainThread(true);
    sdk_.SetRequestConfiguration({.tagForChildDirectedTreatment = -1, .testDeviceIds = {kTestDeviceId}});
    auto& sdk = sdk_;
    sdk_.Initialize(
        [weak = std::weak_ptr<Self*>(lifetime_), &sdk](const platform::admob::InitializationStatus& s) {
            // On the SDK's thread: only the flag; the rest at the next frame on the main thread.
            auto alive = weak.lock();
            if (!alive) return;
            (*alive)->SetIsInit(true);
            // The status is copied into the queued action, since the reference passed to this
            // callback need not outlive it. The token is locked again because the controller may
            // go before the next update.
            sdk.ExecuteInUpdate([weak, status = s] {
                if (auto c = weak.lock()) (*c)->OnInitialized(status);
            });
        });
}

// An adapter that is not ready is only logged. The finished event is raised in any case, after the
// log, so listeners can start loading even when some adapters have failed.
void AdmobControllerVesko::OnInitialized(const platform::admob::InitializationStatus& status) {
    engine::Log::Debug("Initialization Admob Complete");
    for (const auto& [name, adapter] : status) {
        if (adapter.initializationState == platform::admob::AdapterState::NotReady)
            engine::Log::Debug("Adapter: {} not ready.", name);
        else
            engine::Log::Debug("Adapter: {} is initialized.", name);
    }
    OnAdServiceInitializeFinished();
}

// ---- app-open adverts ---------------------------------------------------------------------------------

void AdmobControllerVesko::LoadAOA() {
    // One request at a time: a call made while another is under way is dropped, not queued. An
    // empty unit id switches the format off here.
    if (!_admobConfig || _admobConfig->aoaID.empty() || aoaLoading_) return;
    // Set before the request, so that an answer delivered during the call could still clear it.
    // Set afterwards, the flag would then stay true and block every later load.
    aoaLoading_ = true;
    sdk_.LoadAppOpenAd(_admobConfig->aoaID, AdRequest{}, OnLoaded(&Self::OnAoaLoaded));
}

void AdmobControllerVesko::OnAoaLoaded(AdPtr ad, std::optional<AdError> error) {
    // Cleared before the result is examined, so that failures release it too; otherwise the
    // retry's LoadAOA would return at its first test.
    aoaLoading_ = false;
    if (error) {
        engine::Log::Error("App open ad failed to load an ad with error : {}", error->ToString());
        ScheduleReloadAOA();
        return;
    }
    if (!ad) {
        engine::Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        ScheduleReloadAOA();
        return;
    }
    // The old advert goes only once a new one has arrived, so a failed load leaves it in place.
    // This must come before the assignment and the subscriptions below, or it would destroy the
    // new advert and drop its handlers.
    DestroyAoa();
    _appOpenAd = ad;
    const std::string unit = _admobConfig->aoaID;
    // The handlers may capture plain `this` because their subscriptions are held by the controller
    // itself and are cleared with the advert.
    auto& h = aoaHandlers_;
    h.Add(ad->OnAdPaid.Subscribe([this, unit](const PaidValue& v) { RaisePaid(v, AdType::aoa, unit); }));
    h.Add(ad->OnAdImpressionRecorded.Subscribe(
        [] { engine::Log::Debug("App open ad recorded an impression."); }));
    h.Add(ad->OnAdClicked.Subscribe([] { engine::Log::Debug("App open ad was clicked."); }));
    h.Add(ad->OnAdFullScreenContentOpened.Subscribe(
        [] { engine::Log::Debug("App open ad full screen content opened."); }));
    h.Add(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        engine::Log::Debug("App open ad full screen content closed.");
        // Can load directly from inside this handler because LoadAOA leaves the closed advert and
        // its subscriptions alone; they are replaced when the answer comes.
        if (!_admobConfig->onlyShowAoaOnce) LoadAOA();
    }));
    h.Add(ad->OnAdFullScreenContentFailed.Subscribe([](const AdError& e) {
        engine::Log::Error("App open ad failed to open full screen content with error : {}", e.ToString());
    }));
    engine::Log::Debug("App open ad loaded with response : {}", ad->GetResponseInfo().ToString());
}

// Subscriptions are cleared first, so nothing raised by Destroy reaches the controller. The member
// is emptied before the call, so it never refers to a destroyed advert.
void AdmobControllerVesko::DestroyAoa() {
    aoaHandlers_.subscriptions.clear();
    if (auto old = std::exchange(_appOpenAd, nullptr)) old->Destroy();
}

void AdmobControllerVesko::ScheduleReloadAOA() {
    ReloadAoaLater(lifetime_);
}

// Waits, then loads again, reaching the controller only through the token. If a second failure is
// reported during the wait, the exchange finds the flag already true and that call ends, leaving a
// single retry.
engine::Task AdmobControllerVesko::ReloadAoaLater(std::weak_ptr<AdmobControllerVesko*> self) {
    {
        // The inner scope releases the strong reference before the wait. Held across it, the token
        // would outlive the controller and the later lock would hand back a dangling pointer.
        auto alive = self.lock();
        if (!alive || std::exchange((*alive)->aoaReloadScheduled_, true)) co_return;  // one retry waits
    }
    co_await engine::Async::Delay(kAoaRetrySecs);
    // The flag is lowered before the load so that, if this attempt fails as well, the next retry
    // can be scheduled.
    auto alive = self.lock();
    if (!alive) co_return;
    (*alive)->aoaReloadScheduled_ = false;
    (*alive)->LoadAOA();
}

// A non-null advert is not enough, since one that has been shown stays in the member until its
// replacement arrives; the SDK has to confirm that it can still be shown.
bool AdmobControllerVesko::IsAOAReady() {
    return _appOpenAd && _appOpenAd->CanShowAd();
}

void AdmobControllerVesko::ShowAOA() {
    if (!IsAOAReady()) {
        engine::Log::Error("App open ad is not ready yet.");
        return;
    }
    engine::Log::Debug("Showing app open ad.");
    _appOpenAd->Show();
}

// ---- interstitial ---------------------------------------------------------------------------------------

void AdmobControllerVesko::DestroyInterstitial() {
    interHandlers_.subscriptions.clear();
    if (auto old = std::exchange(_interstitialAd, nullptr)) {
        engine::Log::Debug("Destroying interstitial ad.");
        old->Destroy();
    }
}

// Gives up the advert in hand before asking for the next, so IsInterstitialReady is false until
// the answer arrives. Calling it with an unshown advert loaded discards that advert.
void AdmobControllerVesko::LoadInterstitial() {
    if (!_admobConfig || _admobConfig->interID.empty()) return;
    DestroyInterstitial();
    sdk_.LoadInterstitialAd(_admobConfig->interID, AdRequest{}, OnLoaded(&Self::OnInterstitialLoaded));
}

void AdmobControllerVesko::OnInterstitialLoaded(AdPtr ad, std::optional<AdError> error) {
    if (error) {
        ScheduleReloadInterstitial();
        engine::Log::Error("Interstitial ad failed to load an ad with error : {}", error->ToString());
        return;
    }
    if (!ad) {
        ScheduleReloadInterstitial();
        engine::Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    engine::Log::Debug("Interstitial ad loaded with response : {}", ad->GetResponseInfo().ToString());
    // The retry count starts over only when a usable advert has arrived; both failure paths above
    // leave it alone.
    _interRetryAttempt = 0;
    // Normally there is nothing left to destroy, as LoadInterstitial has done it. With two
    // requests under way, though, the second answer finds the first one's advert here and replaces
    // it.
    DestroyInterstitial();
    _interstitialAd = ad;
    const std::string unit = _admobConfig->interID;
    auto& h = interHandlers_;
    h.Add(ad->OnAdPaid.Subscribe([this, unit](const PaidValue& v) {
        engine::Log::Debug("Interstitial ad paid {} {}.", v.valueMicros, v.currencyCode);
        RaisePaid(v, AdType::interstitial, unit);
    }));
    h.Add(ad->OnAdClicked.Subscribe([this] {
        engine::Log::Debug("Interstitial ad was clicked.");
        OnInterClicked();
    }));
    h.Add(ad->OnAdFullScreenContentOpened.Subscribe([this] {
        engine::Log::Debug("Admob: inters displayed");
        OnInterAdDisplay();
    }));
    h.Add(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        engine::Log::Debug("Interstitial ad full screen content closed.");
        // The reload is delayed because LoadInterstitial clears `interHandlers_`, and a direct
        // call would remove this very subscription while it runs.
        Later(kReloadAfterCloseSecs, &Self::LoadInterstitial);
        OnInterAdClose();
    }));
    // A display failure raises its own event in place of the close event, and schedules the same
    // reload so that the format recovers.
    h.Add(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& e) {
        engine::Log::Error("Interstitial ad failed to open full screen content with error : {}",
                           e.ToString());
        Later(kReloadAfterCloseSecs, &Self::LoadInterstitial);
        OnInterAdDisplayFail();
    }));
}

bool AdmobControllerVesko::IsInterstitialReady() {
    return _interstitialAd && _interstitialAd->CanShowAd();
}

// Does nothing and raises no event when no advert is ready, so a caller that waits for an outcome
// has to check IsInterstitialReady first.
void AdmobControllerVesko::ShowInterstitial() {
    if (IsInterstitialReady()) _interstitialAd->Show();
}

// ---- rewarded ------------------------------------------------------------------------------------------

void AdmobControllerVesko::DestroyRewarded() {
    rewardHandlers_.subscriptions.clear();
    if (auto old = std::exchange(_rewardedAd, nullptr)) {
        engine::Log::Debug("Destroying rewarded ad.");
        old->Destroy();
    }
}

// As with the interstitial, the current advert is dropped before the request, and rewarded adverts
// are unavailable until the answer arrives.
void AdmobControllerVesko::LoadReward() {
    if (!_admobConfig || _admobConfig->rewardID.empty()) return;
    DestroyRewarded();
    engine::Log::Debug("Loading rewarded ad.");
    sdk_.LoadRewardedAd(_admobConfig->rewardID, AdRequest{}, OnLoaded(&Self::OnRewardedLoaded));
}

void AdmobControllerVesko::OnRewardedLoaded(AdPtr ad, std::optional<AdError> error) {
    if (error) {
        ScheduleReloadReward();
        engine::Log::Error("Rewarded ad failed to load an ad with error : {}", error->ToString());
        return;
    }
    if (!ad) {
        ScheduleReloadReward();
        engine::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    engine::Log::Debug("Rewarded ad loaded with response : {}", ad->GetResponseInfo().ToString());
    _rewardRetryAttempt = 0;
    DestroyRewarded();
    _rewardedAd = ad;
    const std::string unit = _admobConfig->rewardID;
    auto& h = rewardHandlers_;
    h.Add(ad->OnAdPaid.Subscribe([this, unit](const PaidValue& v) {
        engine::Log::Debug("Rewarded ad paid {} {}.", v.valueMicros, v.currencyCode);
        RaisePaid(v, AdType::reward, unit);
    }));
    h.Add(ad->OnAdImpressionRecorded.Subscribe(
        [] { engine::Log::Debug("Rewarded ad recorded an impression."); }));
    h.Add(ad->OnAdClicked.Subscribe([this] {
        engine::Log::Debug("Rewarded ad was clicked.");
        OnRewardClicked();
    }));
    h.Add(ad->OnAdFullScreenContentOpened.Subscribe([this] {
        OnRewardAdDisplay();
        engine::Log::Debug("Rewarded ad full screen content opened.");
    }));
    // Closing says nothing about the reward, which is reported separately through the callback
    // given to Show. A listener must not treat the close event as a reward earned.
    h.Add(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        engine::Log::Debug("Rewarded ad full screen content closed.");
        OnRewardAdClose();
        Later(kReloadAfterCloseSecs, &Self::LoadReward);
    }));
    h.Add(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& e) {
        OnRewardAdDisplayFail();
        engine::Log::Error("Rewarded ad failed to open full screen content with error : {}", e.ToString());
        Later(kReloadAfterCloseSecs, &Self::LoadReward);
    }));
}

bool AdmobControllerVesko::IsRewardReady() {
    return _rewardedAd && _rewardedAd->CanShowAd();
}

void AdmobControllerVesko::ShowReward() {
    if (!IsRewardReady()) return;
    // This callback belongs to the Show call and not to `rewardHandlers_`, so clearing the
    // subscriptions does not detach it; the weak token protects it instead. The SDK calls it only
    // when the reward is earned, and the amount is ignored.
    _rewardedAd->Show([weak = std::weak_ptr<Self*>(lifetime_)](const platform::admob::Reward&) {
        if (auto c = weak.lock()) (*c)->OnRewardReceive();
    });
}

// ---- banner --------------------------------------------------------------------------------------------

void AdmobControllerVesko::LoadBanner() {
    if (!_admobConfig || _admobConfig->bannerID.empty()) return;
    // An existing view is reused with its subscriptions, unless the config asks for a new one at
    // every load.
    if (_admobConfig->shouldDestroyBannerWhenLoad || !_bannerView) CreateBannerView();
    AdRequest request;
    // The requested edge matches the Bottom position the view is created with.
    // `bannerIsCollapsible_` shapes the request, while the config's `bannerIsCollapsible` only
    // selects the revenue type reported in CreateBannerView.
    if (bannerIsCollapsible_) request.extras["collapsible"] = "bottom";
    engine::Log::Debug("Loading banner ad.");
    _bannerView->LoadAd(request);
    OnBannerLoadRequest();
}

// Reads the config without a null test, so callers must have checked it, as LoadBanner does.
void AdmobControllerVesko::CreateBannerView() {
    if (_admobConfig->bannerID.empty()) return;
    engine::Log::Debug("Creating banner view");
    // Also clears the old view's handlers, so the ones added below belong to the new view alone.
    DestroyBanner();
    using platform::admob::AdSize;
    using platform::admob::Orientation;
    // Chosen once per view: 2400 × 1080 gives landscape, 1080 × 2400 portrait, and a square screen
    // counts as portrait. A reused view keeps the choice after the screen turns.
    const auto orientation =
        engine::Screen::width() > engine::Screen::height() ? Orientation::Landscape : Orientation::Portrait;
    _bannerView = sdk_.CreateBannerView(_admobConfig->bannerID,
                                        AdSize::AnchoredAdaptive(AdSize::kFullWidth, orientation),
                                        platform::admob::AdPosition::Bottom);
    auto& h = bannerHandlers_;
    h.Add(_bannerView->OnBannerAdLoaded.Subscribe([this] {
        engine::Log::Debug("Ad Banner Loaded Success");
        OnBannerLoaded();
    }));
    h.Add(_bannerView->OnBannerAdLoadFailed.Subscribe([this](const AdError& e) {
        engine::Log::Debug("Ad Banner Loaded Failed with error: {}", e.ToString());
        OnBannerLoadedFail();
    }));
    h.Add(_bannerView->OnAdPaid.Subscribe([this](const PaidValue& v) {
        RaisePaid(v, _admobConfig->bannerIsCollapsible ? AdType::banner_collapsible : AdType::banner,
                  _admobConfig->bannerID);
    }));
    h.Add(_bannerView->OnAdClicked.Subscribe([this] { OnBannerClicked(); }));
    // OnBannerShow follows the banner opening full-screen content; ShowBanner does not raise it.
    h.Add(_bannerView->OnAdFullScreenContentOpened.Subscribe([this] { OnBannerShow(); }));
}

// Acts only on an existing view. A call before the first load is not remembered.
void AdmobControllerVesko::ShowBanner() {
    if (_bannerView) _bannerView->Show();
}

void AdmobControllerVesko::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void AdmobControllerVesko::DestroyBanner() {
    if (!_bannerView) return;
    engine::Log::Debug("Destroying banner view.");
    bannerHandlers_.subscriptions.clear();
    std::exchange(_bannerView, nullptr)->Destroy();
}

// ---- MREC ----------------------------------------------------------------------------------------------

void AdmobControllerVesko::LoadMrec() {
    if (!_admobConfig || _admobConfig->mrecID.empty()) return;
    // The view is kept between loads, so a retry after a failure keeps its position and handlers.
    if (!_mrecView) CreateMrecView();
    _mrecView->LoadAd(AdRequest{});
    _mrecView->Hide();  // loaded hidden, shown on demand
    OnMrecRequest();
}

void AdmobControllerVesko::CreateMrecView() {
    if (_admobConfig->mrecID.empty()) return;
    DestroyMrecView();
    using platform::admob::AdSize;
    // Compares squared distance with a small tolerance instead of testing floats for equality;
    // within 0.00001 dp of `_invalidPosition` means that no custom position is set. An offset of
    // 0.000001 gives 1e-12 and uses the config's position, while 0.5 gives 0.25 and uses the
    // custom one.
    const engine::Vec2 d = _mrecCustomPosition - _invalidPosition;
    if (d.x * d.x + d.y * d.y < 1e-10f)
        _mrecView = sdk_.CreateBannerView(_admobConfig->mrecID, AdSize::MediumRectangle(),
                                          _admobConfig->mrecAdPosition);
    else
        _mrecView = sdk_.CreateBannerView(_admobConfig->mrecID, AdSize::MediumRectangle(),
                                          WholeDp(_mrecCustomPosition.x), WholeDp(_mrecCustomPosition.y));
    auto& h = mrecHandlers_;
    h.Add(_mrecView->OnBannerAdLoaded.Subscribe([this] {
        // Set before the event, so a listener that asks IsMrecReady at once gets true.
        _isMrecLoaded = true;
        OnMrecLoaded();
        engine::Log::Debug("Ad Mrec Loaded Success");
    }));
    h.Add(_mrecView->OnBannerAdLoadFailed.Subscribe([this](const AdError& e) {
        Later(kReloadAfterCloseSecs, &Self::LoadMrec);
        OnMrecLoadedFail();
        engine::Log::Debug("Ad Mrec Loaded Failed with error: {}", e.ToString());
    }));
    h.Add(_mrecView->OnAdPaid.Subscribe(
        [this](const PaidValue& v) { RaisePaid(v, AdType::mrec, _admobConfig->mrecID); }));
    h.Add(_mrecView->OnAdClicked.Subscribe([this] { OnMrecClicked(); }));
}

void AdmobControllerVesko::DestroyMrecView() {
    if (!_mrecView) return;
    engine::Log::Debug("Destroy mrec view");
    // Readiness belongs to the view, so it ends here and a new view has to load before IsMrecReady
    // is true again.
    _isMrecLoaded = false;
    mrecHandlers_.subscriptions.clear();
    std::exchange(_mrecView, nullptr)->Destroy();
}

void AdmobControllerVesko::ShowMrec() {
    if (_mrecView) _mrecView->Show();
}

void AdmobControllerVesko::HideMrec() {
    if (_mrecView) _mrecView->Hide();
}

// Tells whether the current view has loaded an advert, not whether it is on screen.
bool AdmobControllerVesko::IsMrecReady() {
    return _isMrecLoaded;
}

// The position is stored even when there is no view, and CreateMrecView then uses it in place of
// the config's position. An existing view moves at once, with fractions of a dp cut off.
void AdmobControllerVesko::SetMrecPosition(engine::Vec2 dpPos) {
    _mrecCustomPosition = dpPos;
    if (_mrecView) _mrecView->SetPosition(WholeDp(dpPos.x), WholeDp(dpPos.y));
}

void AdmobControllerVesko::SetMrecPosition(platform::admob::AdPosition adPosition) {
    if (_mrecView) _mrecView->SetPosition(adPosition);
}

}  // namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService
