/*
 * Decides when the game may show an advert and turns the controllers' notifications into game
 * callbacks, analytics events and attribution. Awake binds analytics and remote config; Init,
 * which works once, creates the two controllers. A full-screen request passes the timing guards,
 * stores its callbacks and goes to the main controller, whose later notifications lower the
 * loading veil and run a stored callback. Banner and MREC wishes are also kept as state, so those
 * made before the main network is ready are replayed when it is. The clocks advanced in Update
 * drive all the capping.
 */
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/store/PreferenceStore.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/Configs/GameConfig.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobControllerVesko.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/ApplovinService/ApplovinControllerVesko.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"

namespace VeskoSDK::Ads::Runtime {

namespace {
struct Statics {
    engine::Ref<AdManager> instance;
};

// The "mediation" parameter of the funnel events.
std::string MediationName(AdManager::MediationType type) {
    switch (type) {
        case AdManager::MediationType::admob:
            return "admob";
        case AdManager::MediationType::applovin:
            return "applovin";
        case AdManager::MediationType::ironsource:
            return "ironsource";
    }
    // Reached only by a value outside the enumeration.
    return "applovin";
}

}  // namespace

engine::Ref<AdManager>& AdManager::instance() {
    return engine::Engine::Current().slots().Get<Statics>().instance;
}

AdManager* AdManager::Instance() {
    return instance().Get();
}

void AdManager::Awake() {
    if (instance()) {
        // A duplicate removes its own object, at a safe point: outside a frame destruction would be
        // immediate, and this object is still being woken.
        engine::Ref<engine::SceneObject> self = sceneObject();
        // The posted task holds a Ref and not a raw pointer, because the object may already be
        // gone when the task runs.
        engine::MainThread::Post([self] {
            if (auto* object = self.Get()) engine::SceneObject::Destroy(object);
        });
        return;
    }
    // Set before the early return below, so the manager can be found even when it has no
    // analytics.
    instance() = this;
    engine::SceneObject::DontDestroyOnLoad(sceneObject());

    auto* analytics = _analyticController.Get();
    if (!analytics) {
        engine::Log::Error("AdManager has no AnalyticController: analytics and remote config stay off");
        return;
    }
    analytics->InitFirebaseBody();
    _firebaseService = analytics->GetFirebaseService();
    // After the controller's own handler, which InitFirebaseBody subscribed first.
    remoteConfigUpdate_ =
        _firebaseService->onRemoteConfigUpdate.Subscribe([this] { OnFirebaseRemoteConfigUpdate(); });
    // Comes after the subscription, so an update raised during Init is not missed. The record is
    // then read once directly, which gives the manager a configuration before any fetch has
    // finished.
    _firebaseService->Init();
    _remoteConfig = _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>();
}

void AdManager::OnFirebaseRemoteConfigUpdate() {
    _remoteConfig = _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>();
}

void AdManager::Start() {
    // Taken once in pixels; MrecPositionAt computes the top and bottom placements from these two
    // values.
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    FindGameManager();
}

// Looks the manager up once and caches it. A failed lookup changes nothing, so callers may repeat
// it until the game has registered its manager.
void AdManager::FindGameManager() const {
    // Only a registry that exists: building it here would start every run-wide service in a scene
    // without the game (the advert demo).
    if (gameManager || !engine::Engine::Current().FindRoot(ServiceContainer::kGlobalHolderName)) return;
    Tolvarin::Manager::GameManager* manager = nullptr;
    if (ServiceContainer::Global().TryGet(manager)) gameManager = manager;
}

// The two clocks differ on purpose of use: _timer follows scaled game time and ignores the pause
// flag, and serves the app-open cap; _timerInGame follows unscaled time, stops while _isPause is
// set, and serves the full-screen guard and the interstitial cap.
void AdManager::Update() {
    _timer += engine::Time::deltaTime();
    if (!_isPause) _timerInGame += engine::Time::unscaledDeltaTime();
}

void AdManager::OnApplicationPause(bool paused) {
    if (paused) {
        _isPause = true;
        return;
    }
    // The flag stays set for another 0.5 s after the return, so the first frames back do not
    // advance _timerInGame. The delayed action holds a Ref because the manager may be destroyed
    // before it runs.
    engine::Ref<AdManager> self = this;
    Utils::ActionUtility::StartActionDelay(
        [self] {
            if (auto* manager = self.Get()) manager->_isPause = false;
        },
        0.5f);
    // The splash scene is left out, so coming back during start-up never leads to an app-open
    // advert.
    if (engine::Engine::Current().activeScene().name() != GameConfig::SPLASH_SCENE)
        StartRoutine(ReturnToApp_IE());
}

// Runs its body once; later calls return at the first line, so controllers and subscriptions are
// never doubled. Awake must have run before, because both controllers receive the _firebaseService
// it sets.
void AdManager::Init() {
    if (!_canCallInit) return;
    _canCallInit = false;
    gdprSuccess_ = true;
    if (auto* analytics = _analyticController.Get()) {
        // The attribution service is fetched before the main controller is built, since that
        // controller takes it in its constructor.
        analytics->InitMmpServiceBody();
        _mmpService = analytics->GetMmpService();
    }
    _mainAdMediation = std::make_shared<AdServices::ApplovinService::ApplovinControllerVesko>(
        _applovinConfig, _firebaseService, _mmpService);
    StartBackfillNetwork();
    subscriptions_.emplace_back(_mainAdMediation->OnAdServiceInitializeFinished.Subscribe(
        [this] { OnMainAdMediationInitializeFinished(); }));
    Subscribe(*_mainAdMediation);
    // Last on purpose: every handler is already subscribed, so a notification raised from inside
    // Init still arrives.
    _mainAdMediation->Init();
}

// Connects one controller to the manager's handlers. It is called for both networks, so a handler
// cannot tell which of them raised the notification. Each subscription is kept in subscriptions_.
void AdManager::Subscribe(Core::AdService& service) {
    auto add = [this](engine::Subscription s) { subscriptions_.emplace_back(std::move(s)); };
    // Wraps a member function as a callable without arguments; the member pointer is copied into
    // the inner lambda because this parameter is gone once the helper returns.
    auto to = [this](void (AdManager::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    add(service.OnInterAdDisplay.Subscribe(to(&AdManager::OnInterDisplayed)));
    add(service.OnInterAdDisplayFail.Subscribe(to(&AdManager::OnInterDisplayedFailed)));
    add(service.OnInterAdClose.Subscribe(to(&AdManager::OnInterHidden)));
    add(service.OnInterClicked.Subscribe(to(&AdManager::OnInterClicked)));
    add(service.OnInterLoadRequest.Subscribe(to(&AdManager::OnInterLoadRequest)));
    add(service.OnInterLoadedSuccess.Subscribe(to(&AdManager::OnInterLoadedSuccess)));
    add(service.OnInterLoadedFail.Subscribe(to(&AdManager::OnInterLoadedFail)));
    add(service.OnRewardAdDisplay.Subscribe(to(&AdManager::OnRewardDisplayed)));
    add(service.OnRewardAdDisplayFail.Subscribe(to(&AdManager::OnRewardDisplayedFailed)));
    add(service.OnRewardReceive.Subscribe(to(&AdManager::OnRewardReceiveEvent)));
    add(service.OnRewardAdClose.Subscribe(to(&AdManager::OnRewardHidden)));
    add(service.OnRewardClicked.Subscribe(to(&AdManager::OnRewardClicked)));
    // Rewarded load request, success and failure, and the banner's request and failure, send nothing.
    add(service.OnBannerLoaded.Subscribe(to(&AdManager::OnBannerLoaded)));
    add(service.OnBannerShow.Subscribe(to(&AdManager::OnBannerShow)));
    add(service.OnBannerClicked.Subscribe(to(&AdManager::OnBannerClicked)));
    add(service.OnMrecRequest.Subscribe(to(&AdManager::OnMrecRequest)));
    add(service.OnMrecLoaded.Subscribe(to(&AdManager::OnMrecLoaded)));
    add(service.OnMrecLoadedFail.Subscribe(to(&AdManager::OnMrecLoadedFail)));
    add(service.OnMrecClicked.Subscribe(to(&AdManager::OnMrecClicked)));
    add(service.OnAdPaid.Subscribe(
        [this](Core::AdService::AdValue value) { OnAdPaidEvent(std::move(value)); }));
    add(service.OnAdNonDeterminePaid.Subscribe(
        [this](Core::AdService::AdValueNonDetermine value) { OnAdNonDeterminePaidEvent(std::move(value)); }));
}

// Starts the first load of each format, then replays the banner or MREC wish recorded while the
// network was still initialising.
void AdManager::OnMainAdMediationInitializeFinished() {
    isInit_ = true;
    _mainAdMediation->LoadInterstitial();
    _mainAdMediation->LoadReward();
    _mainAdMediation->LoadBanner();
    _mainAdMediation->LoadMrec();
    ApplyBannerAndMrecState();
}

// Prefers the service stored by Init and otherwise asks the analytics controller, so events
// tracked before Init can still go out. The result may be null, and callers in this class test it.
std::shared_ptr<AnalyticServices::MmpService> AdManager::mmp() const {
    if (_mmpService) return _mmpService;
    auto* analytics = _analyticController.Get();
    return analytics ? analytics->GetMmpService() : nullptr;
}

void AdManager::TrackMmpEvent(const std::string& eventKey,
                              AnalyticServices::MmpService::EventValues eventValues) {
    if (auto service = mmp()) service->TrackCustomEvent(eventKey, std::move(eventValues), true);
}

void AdManager::TrackCustom(const char* eventKey) const {
    if (auto service = mmp()) service->TrackCustomEvent(eventKey, std::nullopt, true);
}

void AdManager::LogAdEvent(const char* eventName, const std::string& placement) const {
    if (_firebaseService) _firebaseService->LogAdEvent(eventName, placement, "");
}

void AdManager::ShowVeil(bool show) {
    if (auto* canvas = _utilityCanvas.Get()) canvas->DisplayAdLoadingPopup(show);
}

// The member is emptied before the callback runs. A callback may therefore ask for another advert
// and store a new callback in the same member without losing it, and a second notification finds
// nothing left to run.
void AdManager::RunAndClear(std::function<void()>& callback) {
    auto run = std::exchange(callback, nullptr);
    if (run) run();
}

// ---- Guards and capping ------------------------------------------------------------------------------

bool AdManager::CanShowFullScreenAd() const {
    // Measured on the clock that stops during a pause, so time spent outside the app does not
    // count. With the 1.2 s guard, a stamp at 10.0 refuses an advert at 11.0 and allows one from
    // 11.2.
    return _timerInGame - _lastTimeShowFullScreenAd >= kFullScreenGuardSecs;
}

bool AdManager::IsInterstitialPassCapping() const {
    // For example, with a cap of 30 s and the last counted interstitial at 100, the next one
    // passes from 130 on. The cap is read at each call, so a new remote value applies at once.
    return _timerInGame - _lastTimeShowInterAd >= config().inter_ad_capping_time;
}

bool AdManager::IsAoaPassedCappingTime() const {
    return _timer - _lastTimeShowAoa >= config().open_ad_capping_time;
}

bool AdManager::IsConnectToInternet() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::string AdManager::IsConnectToInternetString() {
    return IsConnectToInternet() ? "online" : "offline";
}

// ---- Interstitial and rewarded adverts -------------------------------------------------------------------

void AdManager::ShowInterstitial(std::function<void()> successCallback, std::function<void()> failCallback,
                                 const std::string& placement, bool isIgnorCappingTime) {
    // Stored before any check, because each refusal below reports through _interFailCallback. A
    // new request replaces the callbacks and the placement of the previous one.
    _interSuccessCallback = std::move(successCallback);
    _interFailCallback = std::move(failCallback);
    _interPlacement = placement;
    if (!CanShowFullScreenAd() || !config().inter_ad_on) {
        RunAndClear(_interFailCallback);
        return;
    }
    TrackCustom("inter_logicgame");
    LogAdEvent("inters_call_show", _interPlacement);
    if (!isIgnorCappingTime) {
        if (!IsInterstitialPassCapping()) {
            RunAndClear(_interFailCallback);
            return;
        }
        LogAdEvent("inters_passed_capping_time", _interPlacement);
    }
    if (IsInterstitialReady()) {
        TrackCustom("inter_successfullyloaded");
        LogInterEvent("inters_available");
        StampFullScreen();
        // Only a request that respects the cap restarts it; an advert shown with
        // isIgnorCappingTime leaves the waiting time of the next ordinary one as it was.
        if (!isIgnorCappingTime) _lastTimeShowInterAd = _timerInGame;
        // The veil goes up before the controller is called, since the display, failure and close
        // handlers take it down. In the reverse order a notification raised during the call would
        // leave the veil standing.
        if (_showLoadingAdPopup) ShowVeil(true);
        _mainAdMediation->ShowInterstitial();
        return;
    }
    // Asks for a delayed reload, so that a later request may find an advert; this request is
    // answered with the fail callback now.
    if (_mainAdMediation) _mainAdMediation->ScheduleReloadInterstitial();
    RunAndClear(_interFailCallback);
    LogInterEvent("inters_show_notready");
}

bool AdManager::CanShowInterAds() const {
    // inter_ad_on is part of the answer: a caller that opens its own screen before asking for the
    // advert must not do so for an advert that is switched off.
    return CanShowFullScreenAd() && config().inter_ad_on && IsInterstitialPassCapping() &&
           IsInterstitialReady();
}

bool AdManager::IsInterstitialReady() const {
    return _mainAdMediation && _mainAdMediation->IsInterstitialReady();
}

// Rewarded adverts obey the full-screen guard but no capping time and no remote switch. The
// callbacks are stored only when an advert is ready and about to be shown.
void AdManager::ShowReward(std::function<void()> successCallback, std::function<void()> failCallback,
                           const std::string& placement, const std::string& reward) {
    _rewardPlacement = placement;
    _reward = reward;
    if (!CanShowFullScreenAd()) return;
    TrackCustom("rewarded_logicgame");
    LogAdEvent("rewarded_call_show", _rewardPlacement);
    if (IsRewardReady()) {
        TrackCustom("rewarded_successfullyloaded");
        _rewardSuccessCallback = std::move(successCallback);
        _rewardFailCallback = std::move(failCallback);
        StampFullScreen();
        if (_showLoadingAdPopup) ShowVeil(true);
        _mainAdMediation->ShowReward();
        LogRewardEvent("rewarded_available");
        return;
    }
    if (_notifyIfNoRewardReady) {
        if (auto* canvas = _utilityCanvas.Get()) canvas->NotifyAdNotReady();
    }
    LogRewardEvent("rewarded_show_notready");
}

bool AdManager::IsRewardReady() const {
    return _mainAdMediation && _mainAdMediation->IsRewardReady();
}

// The handlers run on the main thread (the controller delivers there). The stamp on display, close
// and display failure keeps the next full-screen advert 1.2 s away from the end of a slow one too.

void AdManager::OnInterDisplayed() {
    ShowVeil(false);
    StampFullScreen();
    TrackCustom("inter_displayed");
    LogInterEvent("inters_displayed");
}

void AdManager::OnInterDisplayedFailed() {
    ShowVeil(false);
    StampFullScreen();
    RunAndClear(_interSuccessCallback);
    LogInterEvent("inters_show_failed");
}

void AdManager::OnInterHidden() {
    ShowVeil(false);
    StampFullScreen();
    RunAndClear(_interSuccessCallback);
    LogInterEvent("inters_completed");
}

void AdManager::OnInterClicked() {
    LogInterEvent("inters_click");
}

void AdManager::OnInterLoadRequest() {
    LogInterEvent("inters_request");
}

void AdManager::OnInterLoadedSuccess() {
    LogInterEvent("inters_request_success");
}

void AdManager::OnInterLoadedFail() {
    LogInterEvent("inters_request_failed");
}

void AdManager::OnRewardDisplayed() {
    ShowVeil(false);
    StampFullScreen();
    TrackCustom("rewarded_displayed");
    LogRewardEvent("rewarded_ad_displayed");
}

void AdManager::OnRewardDisplayedFailed() {
    ShowVeil(false);
    StampFullScreen();
    RunAndClear(_rewardFailCallback);
    LogRewardEvent("rewarded_show_failed");
}

// Runs no callback: the reward itself is granted in OnRewardReceiveEvent, so the close may come
// before or after it. The stamp starts the guard time again from the moment the advert ends.
void AdManager::OnRewardHidden() {
    ShowVeil(false);
    StampFullScreen();
}

// Grants the reward. RunAndClear empties the callback first, so a repeated notification for the
// same advert cannot grant it twice.
void AdManager::OnRewardReceiveEvent() {
    ShowVeil(false);
    RunAndClear(_rewardSuccessCallback);
    LogRewardEvent("rewarded_ad_completed");
}

void AdManager::OnRewardClicked() {
    LogRewardEvent("rewarded_ad_click");
}

// ---- Funnel events, counters and revenue ------------------------------------------------------------------

int AdManager::GetAccumulatedCount(const std::string& eventName) {
    return engine::PreferenceStore::Main().GetInt(eventName + "_count", 1);
}

void AdManager::AddAccumulatedCount(const std::string& eventName) {
    engine::PreferenceStore::Main().SetInt(eventName + "_count", GetAccumulatedCount(eventName) + 1);
}

void AdManager::LogInterEvent(const std::string& eventName) {
    const int count = GetAccumulatedCount(eventName);
    // Loads start before the game has asked for any interstitial, so their events have no
    // placement yet. The substitute stays in the member, and OnAdPaidEvent uses it too, until
    // ShowInterstitial sets a real one.
    if (_interPlacement.empty()) _interPlacement = "FirstLoad";
    using Core::EventParameter;
    using Core::ParameterName;
    std::vector<EventParameter> parameters{
        {ParameterName::connection, IsConnectToInternetString()},
        {ParameterName::location, _interPlacement},
        {ParameterName::accumulated_count, std::to_string(count)},
        {ParameterName::mediation, MediationName(MediationType::applovin)},
    };
    if (_firebaseService) _firebaseService->LogEvent(eventName, parameters);
    // The count goes up even when no analytics service took the event.
    AddAccumulatedCount(eventName);
}

void AdManager::LogRewardEvent(const std::string& eventName) {
    engine::Log::Debug("Location {}", _rewardPlacement);
    const int count = GetAccumulatedCount(eventName);
    using Core::EventParameter;
    using Core::ParameterName;
    std::vector<EventParameter> parameters{
        {ParameterName::connection, IsConnectToInternetString()},
        {ParameterName::location, _rewardPlacement},
        {ParameterName::accumulated_count, std::to_string(count)},
        {ParameterName::mediation, MediationName(MediationType::applovin)},
        {ParameterName::reward, _reward},
    };
    if (_firebaseService) _firebaseService->LogEvent(eventName, parameters);
    AddAccumulatedCount(eventName);
}

void AdManager::OnAdPaidEvent(Core::AdService::AdValue adValue) {
    using AdType = Core::AdService::AdType;
    // The controller does not know where in the game the advert was asked for, so the placement of
    // the latest request is filled in here; other formats keep what the controller sent.
    if (adValue.adType == AdType::interstitial) adValue.placement = _interPlacement;
    if (adValue.adType == AdType::reward) adValue.placement = _rewardPlacement;
    if (_firebaseService) _firebaseService->LogAdPaidEvent(adValue);
    // Moved only in this last use; the analytics call above takes its own copy.
    if (auto service = mmp()) service->TrackAdEvent(std::move(adValue));
}

void AdManager::OnAdNonDeterminePaidEvent(Core::AdService::AdValueNonDetermine adValue) {
    if (_firebaseService) _firebaseService->LogAdNonDeterminePaidEvent(adValue);
    if (auto service = mmp()) service->TrackAdNonDetermineEvent(std::move(adValue));
}

// ---- Banner and MREC -------------------------------------------------------------------------------------

float AdManager::Dpi() {
    const float dpi = engine::Screen::dpi();
    return std::isfinite(dpi) && dpi > 0 ? dpi : 160.0f;
}

float AdManager::ConvertDpToPixel(float dp) {
    return Dpi() / 160.0f * dp;
}

float AdManager::ConvertPixelsToDp(float px) {
    return px / (Dpi() / 160.0f);
}

// Turns a screen point in pixels, measured from the bottom left, into whole dp from the top left,
// which is what SetMrecPosition expects. On a screen 1920 px high at 320 dpi, the point (540, 0)
// becomes (270, 960). Fractions are cut off and a value that is not finite becomes 0.
std::pair<int, int> AdManager::ScreenToDPI(float x, float y) {
    // Clamped first: a float beyond int's range has no defined conversion.
    auto whole = [](float v) {
        constexpr float kLimit = 1e9f;
        return static_cast<int>(std::isfinite(v) ? std::clamp(v, -kLimit, kLimit) : 0.0f);
    };
    const float height = static_cast<float>(engine::Screen::height());
    return {whole(ConvertPixelsToDp(x)), whole(ConvertPixelsToDp(height - y))};
}

void AdManager::ShowNormalBanner() {
    if (!config().banner_ad_on) return;
    // Recorded even while there is no controller; ApplyBannerAndMrecState shows the banner once
    // the main network is ready.
    _bannerIsShow = true;
    if (_mainAdMediation) _mainAdMediation->ShowBanner();
}

void AdManager::HideNormalBanner() {
    if (_mainAdMediation) _mainAdMediation->HideBanner();
    _bannerIsShow = false;
}

void AdManager::StopBanner() {
    HideNormalBanner();
    if (_backfillMediation) _backfillMediation->DestroyBanner();
}

void AdManager::LoadCollapsBanner(bool isCollapsible) {
    if (!_backfillMediation) return;
    // The collapsible setting comes first, so it is already in place when the banner is shown and
    // loaded.
    _backfillMediation->SetBannerIsCollapsible(isCollapsible);
    _backfillMediation->ShowBanner();
    _backfillMediation->LoadBanner();
}

void AdManager::ShowCollapsBanner() {
    if (_backfillMediation) _backfillMediation->ShowBanner();
}

void AdManager::HideCollapsBanner() {
    if (_backfillMediation) _backfillMediation->HideBanner();
}

void AdManager::DestroyCollapsBanner() {
    if (_backfillMediation) _backfillMediation->DestroyBanner();
}

bool AdManager::BannerIsShow() const {
    return _bannerIsShow;
}

void AdManager::ShowBottomMrec() {
    // With MRECs off a copy of the current state is pushed all the same, so the popup's closing undo
    // finds its own record and brings the banner back.
    if (CanShowMrec())
        ShowMrec(platform::mediation::ViewPosition::BottomCenter);
    else
        PushMrecState(currentMrecData_);
    HideNormalBanner();
}

// Saves the state being left, not the new one, so that UndoMrecState can go back one step at a
// time. Every change pushed here needs its own undo, or a ResetMrec.
void AdManager::PushMrecState(MrecData next) {
    mrecDataStack_.push(currentMrecData_);
    currentMrecData_ = next;
}

// The 150 is half the width of 300 dp, which centres the rectangle. On a screen of 1080 by 1920 px
// at 320 dpi, the bottom edge's middle is (270, 960) and the result is (120, 710); for the top it
// is (120, 250).
std::pair<int, int> AdManager::MrecPositionAt(bool top) const {
    // The MREC's top-left corner: 250 dp below the top edge, or 250 dp above the bottom edge.
    const auto edge = ScreenToDPI(screenWidth * 0.5f, top ? screenHeight : 0);
    return {edge.first - 150, edge.second + (top ? 250 : -250)};
}

void AdManager::ShowMrec(platform::mediation::ViewPosition position) {
    using platform::mediation::ViewPosition;
    if (!CanShowMrec()) return;
    if (position != ViewPosition::TopCenter && position != ViewPosition::BottomCenter) {
        engine::Log::Error("ShowMrec: only the top and bottom centre are supported");
        return;
    }
    const std::pair<int, int> pos = MrecPositionAt(position == ViewPosition::TopCenter);
    // Placing by named position is offered by the concrete controller and is not part of
    // AdService, hence the cast; with another controller this step is skipped.
    if (auto* max =
            dynamic_cast<AdServices::ApplovinService::ApplovinControllerVesko*>(_mainAdMediation.get()))
        max->SetMrecPosition(position);
    if (_mainAdMediation) _mainAdMediation->ShowMrec();
    PushMrecState({true, pos});
}

void AdManager::ShowMrec(platform::admob::AdPosition adPosition) {
    using platform::admob::AdPosition;
    if (!CanShowMrec()) return;
    if (adPosition != AdPosition::Top && adPosition != AdPosition::Bottom) {
        engine::Log::Error("ShowMrec: only the top and bottom positions are supported");
        return;
    }
    const std::pair<int, int> pos = MrecPositionAt(adPosition == AdPosition::Top);
    if (_backfillMediation) {
        _backfillMediation->SetMrecPosition(adPosition);
        _backfillMediation->ShowMrec();
    }
    PushMrecState({true, pos});
}

void AdManager::ShowMrec(engine::Vec2 screenPos) {
    if (!CanShowMrec()) return;
    const auto p = ScreenToDPI(screenPos.x, screenPos.y);
    // Centred on the point.
    const std::pair<int, int> target{p.first - 150, p.second - 125};
    if (_mainAdMediation) {
        _mainAdMediation->SetMrecPosition(
            {static_cast<float>(target.first), static_cast<float>(target.second)});
        _mainAdMediation->ShowMrec();
    }
    PushMrecState({true, target});
}

void AdManager::ShowMrec() {
    if (_mainAdMediation) _mainAdMediation->ShowMrec();
}

void AdManager::HideMrec() {
    if (_mainAdMediation) _mainAdMediation->HideMrec();
    PushMrecState({});
}

// Goes back to the state before the latest push. If the MREC was hidden, ShowBottomMrec moved it
// to the bottom and this call follows, the hidden record is popped, the MREC is hidden and the
// banner returns, provided banner_ad_on allows it. It restores directly and does not go through
// PushMrecState, which would add a new record for the undo itself.
void AdManager::UndoMrecState() {
    if (mrecDataStack_.empty()) {
        HideMrec();
        return;
    }
    currentMrecData_ = mrecDataStack_.top();
    mrecDataStack_.pop();
    if (!currentMrecData_.isShow) {
        if (_mainAdMediation) _mainAdMediation->HideMrec();
        ShowNormalBanner();
        return;
    }
    engine::Log::Debug("UndoMrecState: MREC back at ({}, {})", currentMrecData_.dpiPos.first,
                       currentMrecData_.dpiPos.second);
    if (_mainAdMediation) ShowMrecAtCurrentPosition();
}

// Needs a main controller; both callers make sure of it. The recorded corner is applied again
// because the controller may have been moved since.
void AdManager::ShowMrecAtCurrentPosition() {
    const auto [x, y] = currentMrecData_.dpiPos;
    _mainAdMediation->ShowMrec();
    _mainAdMediation->SetMrecPosition({static_cast<float>(x), static_cast<float>(y)});
}

void AdManager::ResetMrec() {
    // HideMrec pushes a record of its own, so the stack is cleared after it and not before.
    HideMrec();
    mrecDataStack_ = {};
    currentMrecData_ = {};
}

// The MREC has priority: a recorded banner is shown only when no MREC is.
void AdManager::ApplyBannerAndMrecState() {
    if (currentMrecData_.isShow) {
        ShowMrecAtCurrentPosition();
    } else if (_bannerIsShow) {
        _mainAdMediation->ShowBanner();
    }
}

bool AdManager::IsMrecShowing() const {
    return currentMrecData_.isShow;
}

bool AdManager::IsMrecReady() const {
    return _mainAdMediation && _mainAdMediation->IsMrecReady();
}

bool AdManager::CanShowMrec() const {
    return config().mrecs_ad_on;
}

// Moves the view without recording the new place, so an undo returns to the position that was last
// pushed.
void AdManager::UpdateMrecPosition(engine::Vec2 dpPos) {
    if (_mainAdMediation) _mainAdMediation->SetMrecPosition(dpPos);
}

void AdManager::LogPlainEvent(const char* eventName) const {
    if (_firebaseService) _firebaseService->LogEvent(eventName, {});
}

void AdManager::LogConnectionEvent(const char* eventName) const {
    if (_firebaseService)
        _firebaseService->LogEvent(eventName,
                                   {{Core::ParameterName::connection, IsConnectToInternetString()}});
}

void AdManager::OnBannerLoaded() {
    TrackCustom("banner_displayed");
}

void AdManager::OnBannerShow() {
    LogPlainEvent("bannerads_show");
}

void AdManager::OnBannerClicked() {
    LogPlainEvent("bannerads_click");
    // A click may take the player out of the app. The stamp makes the full-screen guard refuse an
    // app-open advert right after the return; OnMrecClicked does the same.
    StampFullScreen();
}

void AdManager::OnMrecRequest() {
    LogConnectionEvent("mrecs_request");
}

void AdManager::OnMrecLoaded() {
    LogPlainEvent("mrecs_request_success");
    TrackCustom("mrec_displayed");
}

void AdManager::OnMrecLoadedFail() {
    LogConnectionEvent("mrecs_request_failed");
}

void AdManager::OnMrecClicked() {
    StampFullScreen();
}

// ---- The backfill network and app-open adverts ----------------------------------------------------------

void AdManager::StartBackfillNetwork() {
    _backfillMediation =
        std::make_shared<AdServices::AdmobService::AdmobControllerVesko>(_admobConfig, _firebaseService);
    // A plain pointer into the controller that _backfillMediation owns, so it is valid only as
    // long as that owner keeps it.
    _aoaProvider = _backfillMediation.get();
    Subscribe(*_backfillMediation);
    subscriptions_.emplace_back(_backfillMediation->OnAdServiceInitializeFinished.Subscribe(
        [this] { OnBackfillMediationInitializeFinished(); }));
    // Called after both subscriptions, so a notification raised during Init, including the one
    // that starts the first app-open load, is received.
    _backfillMediation->Init();
}

void AdManager::OnBackfillMediationInitializeFinished() {
    StartRoutine(FirstAoaLoad_IE());
}

// The condition FirstAoaLoad_IE waits for. It repeats the lookup because the game manager may
// register late, and it stays false as long as none is found.
bool AdManager::RemoteWaitOver() const {
    FindGameManager();
    auto* manager = gameManager.Get();
    return manager && manager->EndWaitFirebaseRemote();
}

engine::Routine AdManager::FirstAoaLoad_IE() {
    const Tolvarin::Runtime::WaitForMember<AdManager> remoteWaitOver{this, &AdManager::RemoteWaitOver};
    co_await remoteWaitOver;
    // The second network is the provider already; the switch only chooses it again.
    if (config().use_open_ad_admob) _aoaProvider = _backfillMediation.get();
    if (_aoaProvider) _aoaProvider->LoadAOA();
}

engine::Routine AdManager::ReturnToApp_IE() {
    // The wait uses real time, so a changed time scale does not alter it. The guards are checked
    // after it, which lets a stamp or another advert in the meantime prevent the display.
    co_await engine::WaitForSecondsRealtime{kResumeCheckDelaySecs};
    if (CanShowAoaResume()) ShowAoa();
}

void AdManager::ShowAoa() {
    if (config().open_ad_on) ShowAoaIgnorRemoteValue();
}

// The provider is tested first because there is none before Init. The full-screen guard and the
// app-open cap run on different clocks, and both must have passed.
bool AdManager::PassesAoaGuards() const {
    return _aoaProvider && CanShowFullScreenAd() && IsAoaPassedCappingTime() && IsAoaReady();
}

// Skips only the open_ad_on switch; the guards, including the remotely set capping time, still
// apply.
void AdManager::ShowAoaIgnorRemoteValue() {
    if (!PassesAoaGuards()) return;
    // Both stamps are set before the display is asked for, so another request arriving during the
    // call is already refused.
    _lastTimeShowAoa = _timer;
    StampFullScreen();
    _aoaProvider->ShowAOA();
    TrackCustom("appopen_displayed");
}

bool AdManager::IsAoaReady() const {
    return _aoaProvider && _aoaProvider->IsAOAReady();
}

bool AdManager::CanShowAoaResume() const {
    return PassesAoaGuards();
}

// For calls made just before the game sends the player out of the app. The guard's clock stands
// still while paused and for about 0.5 s after the return, so a stamp made on leaving still blocks
// for roughly 1.7 s once the player is back.
void AdManager::BlockAoaWhenBackApp() {
    StampFullScreen();
}

}  // namespace VeskoSDK::Ads::Runtime
