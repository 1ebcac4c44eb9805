#pragma once
// The single entry point for adverts: the game asks it for every interstitial, rewarded advert,
// banner, MREC and app-open advert and never talks to a network itself. It lives for the whole run
// on the advert layer's object (which it keeps across scene loads) and starts analytics when it is
// created: the analytics service, its remote-config update, its Init, and the first read of the
// record. The advert networks start in Init, after consent.
//
// It runs two clocks: the app clock (`_timer`, scaled game time) and the in-game clock
// (`_timerInGame`, real frame time that stands still while the app is paused and for 0.5 s of game
// time after it resumes). Full-screen adverts keep 1.2 s apart on the in-game clock; interstitials
// are capped by `inter_ad_capping_time` on it. Every network callback reaches the manager on the
// main thread (the controller moves it there), so its handlers, counters, sends and the callers'
// continuations all run on the main thread. Each interstitial and rewarded step is sent as a funnel
// event with a per-install counter kept in the preference store under "<event>_count".
//
// Interstitial, rewarded, banner and MREC adverts come from the main mediation network. Popups open
// and close in nested order, so the MREC state is kept on a stack: each popup that shows or hides the
// MREC pushes the state it replaces and pops it with UndoMrecState when it closes. The banner and
// MREC state is kept also before the network exists and applied once it has initialised.
//
// App-open adverts come from the second (backfill) network, the app-open provider: its first load
// waits for the launch's remote-config wait (GameManager::EndWaitFirebaseRemote), and an app-open
// advert is shown at launch (the loading screen asks) and on every return to the app outside the
// splash scene, unless a full-screen advert started or an advert was clicked less than 1.2 s of
// in-game time before the app left, or one was shown less than `open_ad_capping_time` ago on the app
// clock.

#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Core/IAOAProvider.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobConfig.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/ApplovinService/ApplovinConfig.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/UtilityCanvas.h"

namespace Tolvarin::Manager {
class GameManager;
}
namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService {
class AdmobControllerVesko;
}

namespace VeskoSDK::Ads::Runtime {

class AdManager : public engine::Component {
  public:
    // The single manager of the current Engine's world (empty before one is created and once it is
    // destroyed).
    static AdManager* Instance();

    // One MREC state: shown or not, and where (the top-left corner in dp from the screen's top left;
    // (0, 0) when hidden).
    struct MrecData {
        bool isShow = false;
        std::pair<int, int> dpiPos{0, 0};
        bool operator==(const MrecData&) const = default;
    };

    // The "mediation" parameter of the funnel events is the member name.
    enum class MediationType { admob = 0, applovin = 1, ironsource = 2 };

    // Set by the builder.
    engine::Ref<Utils::UtilityCanvas> _utilityCanvas;
    bool _showLoadingAdPopup = true;
    bool _notifyIfNoRewardReady = true;
    engine::Ref<AnalyticController> _analyticController;
    AdServices::ApplovinService::ApplovinConfig _applovinConfig;
    // Null: the second network logs that it cannot start and serves nothing.
    std::shared_ptr<AdServices::AdmobService::AdmobConfig> _admobConfig;

    // The main advert network has finished initialising.
    bool IsInit() const { return isInit_; }
    // The consent flow has finished and Init ran.
    bool GdprSuccess() const { return gdprSuccess_; }
    // Starts attribution and the advert networks, once; later calls do nothing. Called by the
    // consent flow.
    void Init();
    // An attribution custom event, "af_" + `eventKey`.
    void TrackMmpEvent(const std::string& eventKey, AnalyticServices::MmpService::EventValues eventValues);

    // The record read at creation and after every remote-config update (null if analytics could not
    // start).
    const FirebaseServices::RemoteConfig* remoteConfig() const { return _remoteConfig; }

    // Guards and capping (main thread).
    bool CanShowFullScreenAd() const;
    bool IsInterstitialPassCapping() const;
    bool IsAoaPassedCappingTime() const;
    static bool IsConnectToInternet();
    // "online" or "offline".
    static std::string IsConnectToInternetString();

    // The clocks and stamps, in seconds.
    float timerInGame() const { return _timerInGame; }
    float timer() const { return _timer; }
    float lastTimeShowFullScreenAd() const { return _lastTimeShowFullScreenAd; }
    float lastTimeShowInterAd() const { return _lastTimeShowInterAd; }
    float lastTimeShowAoa() const { return _lastTimeShowAoa; }
    bool isPause() const { return _isPause; }
    // The main mediation network (null before Init).
    Core::AdService* mainAdMediation() const { return _mainAdMediation.get(); }
    // The second network, the app-open provider (null before Init).
    AdServices::AdmobService::AdmobControllerVesko* backfillMediation() const {
        return _backfillMediation.get();
    }

    // Funnel counters: the number of the next sending of `eventName` (1 when never sent).
    static int GetAccumulatedCount(const std::string& eventName);
    static void AddAccumulatedCount(const std::string& eventName);

    // Advert operations (main thread). The continuations take no arguments and may be empty.
    // A refused interstitial runs `failCallback` at once; a shown one ends in `successCallback`,
    // also when it fails to display. A rewarded advert ends in `successCallback` when the reward is
    // earned, in `failCallback` when it fails to display, in neither when it is closed early or
    // refused.
    void ShowInterstitial(std::function<void()> successCallback, std::function<void()> failCallback,
                          const std::string& placement, bool isIgnorCappingTime = false);
    bool CanShowInterAds() const;
    bool IsInterstitialReady() const;
    void ShowReward(std::function<void()> successCallback, std::function<void()> failCallback,
                    const std::string& placement, const std::string& reward);
    bool IsRewardReady() const;
    void ShowNormalBanner();
    void HideNormalBanner();
    // Hides the banner and destroys the second network's banner.
    void StopBanner();
    bool BannerIsShow() const;
    // The second network's collapsible banner (nothing in the game calls these).
    void LoadCollapsBanner(bool isCollapsible);
    void ShowCollapsBanner();
    void HideCollapsBanner();
    void DestroyCollapsBanner();
    // Shows the MREC at the bottom centre (when MRECs are on) and hides the banner in any case.
    void ShowBottomMrec();
    // The MREC at a view position (top or bottom centre), centred on a screen point in pixels with y
    // measured upward from the bottom, or (no argument) shown again where it is, state untouched.
    void ShowMrec(platform::mediation::ViewPosition position);
    // The second network's MREC at its Top or Bottom position (nothing in the game calls it).
    void ShowMrec(platform::admob::AdPosition adPosition);
    void ShowMrec(engine::Vec2 screenPos);
    void ShowMrec();
    void HideMrec();
    // Brings back the state below the current one (on an empty stack: hides the MREC).
    void UndoMrecState();
    void ResetMrec();
    bool IsMrecShowing() const;
    bool IsMrecReady() const;
    bool CanShowMrec() const;
    void UpdateMrecPosition(engine::Vec2 dpPos);
    const MrecData& currentMrecData() const { return currentMrecData_; }
    const std::stack<MrecData>& mrecDataStack() const { return mrecDataStack_; }
    // An app-open advert when `open_ad_on` allows and the guards pass.
    void ShowAoa();
    // The same without the `open_ad_on` switch: a provider, the full-screen guard, the app-open
    // capping on the app clock and a loaded advert, tested in this order.
    void ShowAoaIgnorRemoteValue();
    bool IsAoaReady() const;
    // Whether ShowAoaIgnorRemoteValue would show an advert now.
    bool CanShowAoaResume() const;
    // Keeps the next return to the app free of an app-open advert (a click that leaves the app).
    void BlockAoaWhenBackApp();

    // Density-independent pixels as screen pixels: the screen's dpi / 160 × dp. The MREC is 250 dp
    // high.
    static float ConvertDpToPixel(float dp);
    static float ConvertPixelsToDp(float px);
    // A screen point in pixels (y measured upward from the bottom) as whole dp from the top left.
    static std::pair<int, int> ScreenToDPI(float x, float y);
    // The screen's dpi, 160 when the platform reports none that is usable.
    static float Dpi();

    static constexpr float kFullScreenGuardSecs = 1.2f;
    // Real seconds after a return to the app before the app-open check.
    static constexpr float kResumeCheckDelaySecs = 0.1f;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void OnFirebaseRemoteConfigUpdate();
    const FirebaseServices::RemoteConfig& config() const {
        return _remoteConfig ? *_remoteConfig : defaults_;
    }
    std::shared_ptr<AnalyticServices::MmpService> mmp() const;
    void TrackCustom(const char* eventKey) const;
    void LogAdEvent(const char* eventName, const std::string& placement) const;
    void ShowVeil(bool show);
    void StampFullScreen() { _lastTimeShowFullScreenAd = _timerInGame; }
    static void RunAndClear(std::function<void()>& callback);

    void Subscribe(Core::AdService& service);
    void OnMainAdMediationInitializeFinished();

    void OnInterDisplayed();
    void OnInterDisplayedFailed();
    void OnInterHidden();
    void OnInterClicked();
    void OnInterLoadRequest();
    void OnInterLoadedSuccess();
    void OnInterLoadedFail();
    void OnRewardDisplayed();
    void OnRewardDisplayedFailed();
    void OnRewardHidden();
    void OnRewardReceiveEvent();
    void OnRewardClicked();
    void OnAdPaidEvent(Core::AdService::AdValue adValue);
    void OnAdNonDeterminePaidEvent(Core::AdService::AdValueNonDetermine adValue);

    void OnBannerLoaded();
    void OnBannerShow();
    void OnBannerClicked();
    void OnMrecRequest();
    void OnMrecLoaded();
    void OnMrecLoadedFail();
    void OnMrecClicked();
    void LogPlainEvent(const char* eventName) const;
    void LogConnectionEvent(const char* eventName) const;
    void PushMrecState(MrecData next);
    // The dp position of the MREC at the top or bottom centre.
    std::pair<int, int> MrecPositionAt(bool top) const;
    // Shows what the banner and MREC state says, on a network that has just initialised.
    void ApplyBannerAndMrecState();
    // The main network's MREC shown at `currentMrecData`'s position (the network exists).
    void ShowMrecAtCurrentPosition();

    void LogInterEvent(const std::string& eventName);
    void LogRewardEvent(const std::string& eventName);

    void StartBackfillNetwork();
    void OnBackfillMediationInitializeFinished();
    engine::Routine FirstAoaLoad_IE();
    engine::Routine ReturnToApp_IE();
    bool RemoteWaitOver() const;
    void FindGameManager() const;
    // The tests of ShowAoaIgnorRemoteValue's first step.
    bool PassesAoaGuards() const;

    static engine::Ref<AdManager>& instance();

    std::shared_ptr<Core::FirebaseService> _firebaseService;
    FirebaseServices::RemoteConfig* _remoteConfig = nullptr;
    FirebaseServices::RemoteConfig defaults_;
    std::shared_ptr<Core::AdService> _mainAdMediation;
    std::shared_ptr<AdServices::AdmobService::AdmobControllerVesko> _backfillMediation;
    Core::IAOAProvider* _aoaProvider = nullptr;
    mutable engine::Ref<Tolvarin::Manager::GameManager> gameManager;
    std::shared_ptr<AnalyticServices::MmpService> _mmpService;
    float _timerInGame = 0;
    float _timer = 0;
    float _lastTimeShowFullScreenAd = -100;
    float _lastTimeShowInterAd = -100;
    float _lastTimeShowAoa = -100;
    std::string _interPlacement, _rewardPlacement, _reward;
    std::function<void()> _interSuccessCallback, _interFailCallback;
    std::function<void()> _rewardSuccessCallback, _rewardFailCallback;
    bool _isPause = false;
    bool _bannerIsShow = false;
    MrecData currentMrecData_;
    std::stack<MrecData> mrecDataStack_;
    float screenWidth = 0, screenHeight = 0;
    std::vector<engine::ScopedSubscription> subscriptions_;
    bool _canCallInit = true;
    bool isInit_ = false;
    bool gdprSuccess_ = false;
    engine::ScopedSubscription remoteConfigUpdate_;
};

}  // namespace VeskoSDK::Ads::Runtime
