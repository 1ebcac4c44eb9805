#pragma once
// Stand-in for the second advert network's SDK: initialisation with adapter statuses, a request
// configuration, interstitial, rewarded and app-open adverts loaded by unit id into advert objects
// (FullScreenAd) and banner views (BannerView), with their events and paid values in micros. One per
// engine (an engine system), made on first use; scripted by the "admob" section of
// `ads_simulation.json` (adsim::NetworkSimulation; its "native" entry belongs to the native advert
// part) and timed in host seconds (adsim::Timeline).
//
// As the real SDK: nothing is answered inside the call that asked; initialisation completes on the
// SDK's worker thread; advert events come on the main thread once SetRaiseAdEventsOnMainThread(true),
// else on the worker (the main thread waits, so the order is fixed). A load answers with an advert,
// an error, or (scripted "neither") with neither. Several loads may run at once, each answering with
// its own advert. A full-screen advert on screen pauses the application and resumes it on close
// (adsim::FullScreenAdvert); a click on a banner view takes the app to the background for a moment
// (adsim::ClickAway). Every call and callback is recorded (recorder(), `sdk` "admob") and appended to
// `ads.jsonl`, the mediation stand-in's file. Calls belong to the main thread.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/admob/AdmobTypes.h"
#include "platform/admob/BannerView.h"
#include "platform/admob/FullScreenAd.h"
#include "platform/adsim/AdvertSlot.h"
#include "platform/adsim/NetworkSimulation.h"
#include "platform/adsim/Outcomes.h"
#include "platform/adsim/PlaceholderSet.h"
#include "platform/adsim/Timeline.h"
#include "platform/common/Recorder.h"
#include "platform/common/Worker.h"

namespace platform::admob {

class AdmobSdk : public engine::EngineSystem {
  public:
    static AdmobSdk& Current();

    AdmobSdk();
    ~AdmobSdk() override;

    void SetRequestConfiguration(const RequestConfiguration& configuration);
    void SetRaiseAdEventsOnMainThread(bool onMain);
    // Recorded only: the desktop has no app to pause on iOS.
    void SetiOSAppPauseOnBackground(bool pause);
    // Starts initialisation; `onComplete` follows on the worker with every adapter's status (never,
    // when the simulation says so). Later calls are recorded and ignored.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool IsInitialized() const;
    // Runs `action` on the main thread at the start of the next frame.
    void ExecuteInUpdate(std::function<void()> action);

    // The advert, or the error, or (scripted) neither.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
    void LoadInterstitialAd(const std::string& unit, const AdRequest& request, LoadCallback callback);
    void LoadRewardedAd(const std::string& unit, const AdRequest& request, LoadCallback callback);
    void LoadAppOpenAd(const std::string& unit, const AdRequest& request, LoadCallback callback);

    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position);
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, int x, int y);

    // The player's hands on the advert on screen (tests, the window's buttons, and play scripts
    // through adsim::AdvertHands): close or click it at the next frame; false when none is up.
    bool CloseFullScreenAd();
    bool ClickFullScreenAd();
    bool IsFullScreenAdShowing() const;
    // The player's tap on a view holding an advert (in the window, its placeholder box).
    void ClickBannerView(BannerView& view) { ClickView(view.weak_from_this()); }

    const adsim::NetworkSimulation& simulation();
    const InitializationStatus& adapters();
    Recorder& recorder() { return recorder_; }

    void OnPhase(engine::FramePhase phase) override;

    static constexpr const char* kLogFileName = "ads.jsonl";
    static constexpr const char* kSection = "admob";
    // The stand-in's own test units, which always serve its simulated adverts.
    static constexpr const char* kTestInterstitialUnit = "sim-admob/interstitial-test";
    static constexpr const char* kTestRewardedUnit = "sim-admob/rewarded-test";
    static constexpr const char* kTestAppOpenUnit = "sim-admob/app-open-test";
    static constexpr const char* kTestBannerUnit = "sim-admob/banner-test";
    static constexpr const char* kTestMrecUnit = "sim-admob/mrec-test";
    static constexpr const char* kTestNativeUnit = "sim-admob/native-test";

  private:
    friend class FullScreenAd;
    friend class BannerView;

    void Load(adsim::AdFormat format, const std::string& unit, const AdRequest& request,
              LoadCallback callback);
    void Show(const std::shared_ptr<FullScreenAd>& ad);
    void Display(const std::shared_ptr<FullScreenAd>& ad, const adsim::DisplayDraw& draw);
    void FailShow(const std::shared_ptr<FullScreenAd>& ad, ErrorCode code);
    void TickAdvert();
    std::shared_ptr<BannerView> MakeView(const std::string& unit, AdSize size, BannerView::State placement);
    void LoadView(const std::shared_ptr<BannerView>& view, const AdRequest& request);
    void ClickView(const std::weak_ptr<BannerView>& view);
    void SyncPlaceholders();
    // Runs `callback` where advert events go (main thread or worker), recorded as `op` first.
    void Deliver(const std::string& op, nlohmann::ordered_json data, const std::function<void()>& callback);
    // The outcome of a load with no network or before initialisation, else nothing.
    std::optional<ErrorCode> Refusal(bool online) const;
    static nlohmann::ordered_json Describe(adsim::AdFormat format, const std::string& unit);

    Recorder recorder_;
    std::once_flag simulationMade_;
    std::optional<adsim::NetworkSimulation> simulation_;
    InitializationStatus adapters_;
    std::unique_ptr<adsim::Outcomes> outcomes_;
    adsim::Timeline timeline_;

    mutable std::mutex mutex_;  // guards what follows; never held while a callback runs
    bool initStarted_ = false, initialized_ = false;
    bool eventsOnMain_ = false;
    int nextId_ = 1;
    std::map<int, std::weak_ptr<BannerView>> views_;

    adsim::AdvertSlot slot_;
    std::shared_ptr<FullScreenAd> showingAd_;
    adsim::PlaceholderSet placeholders_;  // main thread only
    // Reads empty once the SDK is gone, so advert handles kept longer do nothing.
    std::shared_ptr<AdmobSdk*> lifetime_ = std::make_shared<AdmobSdk*>(this);
    Worker worker_;  // last: joined first, while everything its jobs use still exists
};

}  // namespace platform::admob
