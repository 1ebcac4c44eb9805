#pragma once
// Stand-in for the advert mediation SDK: initialisation, the user id, and interstitial and rewarded
// adverts by unit id (load, is ready, show) with their callbacks. One per engine (an engine system),
// made on first use. What the network does is scripted by the "mediation" section of
// `ads_simulation.json` (adsim::NetworkSimulation); its time runs in host seconds (adsim::Timeline).
//
// As a real SDK: no callback is delivered inside the call that caused it; every callback comes on the
// SDK's own worker thread (the main thread waits meanwhile, so the order is the same in every run);
// a shown advert is consumed (not ready from the show on); showing an advert that is not ready, or
// while another is up, answers with display-failed; a load while one is under way is ignored; a load
// without network fails. While a full-screen advert is up the application is paused
// (adsim::FullScreenAdvert). Every call and callback is recorded (recorder()) and appended to
// `ads.jsonl` in the data folder. Calls are safe from any thread.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "platform/adsim/AdFormat.h"
#include "platform/adsim/AdvertSlot.h"
#include "platform/adsim/NetworkSimulation.h"
#include "platform/adsim/Outcomes.h"
#include "platform/adsim/PlaceholderSet.h"
#include "platform/adsim/Timeline.h"
#include "platform/common/Recorder.h"
#include "platform/common/Worker.h"
#include "platform/mediation/MediationEvents.h"

namespace platform::mediation {

class MediationSdk : public engine::EngineSystem {
  public:
    // The current engine's SDK (main thread; keep the reference for calls from other threads).
    static MediationSdk& Current();

    MediationSdk();
    ~MediationSdk() override;

    void SetUserId(const std::string& userId);
    // Starts initialisation; onSdkInitialized follows after the scripted latency (never, when the
    // simulation says so). Later calls are recorded and ignored.
    void InitializeSdk();
    bool IsInitialized() const;
    engine::Event<const SdkConfiguration&> onSdkInitialized;

    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit);
    void ShowInterstitial(const std::string& unit);
    FullScreenEvents interstitial;

    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit);
    void ShowRewardedAd(const std::string& unit);
    RewardedEvents rewarded;

    void LoadAppOpenAd(const std::string& unit);
    bool IsAppOpenAdReady(const std::string& unit);
    void ShowAppOpenAd(const std::string& unit);
    FullScreenEvents appOpen;

    // Banner and MREC views by unit id. Creating a view loads its advert (its callbacks as a
    // full-screen load's); the view stays hidden until shown. Destroying it forgets it.
    void CreateBanner(const std::string& unit, ViewPosition position);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a);
    void SetBannerWidth(const std::string& unit, float width);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);
    ViewEvents banner;

    void CreateMRec(const std::string& unit, ViewPosition position);
    void CreateMRec(const std::string& unit, float x, float y);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);
    void UpdateMRecPosition(const std::string& unit, ViewPosition position);
    void UpdateMRecPosition(const std::string& unit, float x, float y);
    ViewEvents mrec;

    ViewState BannerState(const std::string& unit) const;
    ViewState MRecState(const std::string& unit) const;

    // The player's hands on the advert on screen (tests, the window's buttons, and play scripts
    // through `action close-advert` / `action click-advert`, adsim::AdvertHands): close it, or click
    // it, at the next frame. False when no full-screen advert is up.
    bool CloseFullScreenAd();
    bool ClickFullScreenAd();
    bool IsFullScreenAdShowing() const;
    // The player's tap on a banner or MREC view (in the window, its placeholder box): clicked, then
    // the app leaves for a moment (the format's `leave_app_on_click_s`).
    void ClickView(adsim::AdFormat format, const std::string& unit);

    const adsim::NetworkSimulation& simulation();
    Recorder& recorder() { return recorder_; }

    void OnPhase(engine::FramePhase phase) override;

    static constexpr const char* kLogFileName = "ads.jsonl";
    static constexpr const char* kSection = "mediation";
    // The views' sizes in dp (a banner without a set width is 320 dp wide).
    static constexpr float kBannerWidthDp = 320, kBannerHeightDp = 50;
    static constexpr float kMrecWidthDp = 300, kMrecHeightDp = 250;

  private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        AdInfo info;  // of the last advert loaded
    };
    using UnitKey = std::pair<adsim::AdFormat, std::string>;

    void Load(adsim::AdFormat format, const std::string& unit);
    bool IsReady(adsim::AdFormat format, const std::string& unit);
    void Show(adsim::AdFormat format, const std::string& unit);
    void FinishLoad(adsim::AdFormat format, const std::string& unit, const adsim::LoadDraw& draw,
                    bool online);
    void Display(adsim::AdFormat format, const std::string& unit, const AdInfo& info,
                 const adsim::DisplayDraw& draw);
    void TickAdvert();
    // Runs `callback` on the worker, recorded as `op` first.
    void Deliver(const std::string& op, nlohmann::ordered_json data, const std::function<void()>& callback);
    FullScreenEvents& EventsOf(adsim::AdFormat format);
    static bool IsView(adsim::AdFormat format) {
        return format == adsim::AdFormat::Banner || format == adsim::AdFormat::Mrec;
    }
    ViewEvents& ViewEventsOf(adsim::AdFormat format) {
        return format == adsim::AdFormat::Mrec ? mrec : banner;
    }
    // Records `op` for the view and applies `change` to its state; `op` is ignored for a view never
    // created, unless `creates`.
    void ChangeView(adsim::AdFormat format, const std::string& unit, const char* op,
                    nlohmann::ordered_json data, const std::function<void(ViewState&)>& change,
                    bool creates = false);
    void LoadFailed(adsim::AdFormat format, const std::string& unit, const ErrorInfo& error);
    // In the window: a placeholder for every view that is shown and holds an advert (main thread).
    void SyncPlaceholders();
    ViewState StateOf(adsim::AdFormat format, const std::string& unit) const;
    static nlohmann::ordered_json Describe(adsim::AdFormat format, const std::string& unit);

    Recorder recorder_;
    std::once_flag simulationMade_;
    std::optional<adsim::NetworkSimulation> simulation_;
    std::unique_ptr<adsim::Outcomes> outcomes_;
    adsim::Timeline timeline_;

    mutable std::mutex mutex_;  // guards what follows; never held while a callback runs
    bool initStarted_ = false;
    bool initialized_ = false;
    std::map<UnitKey, Unit> units_;
    std::map<UnitKey, ViewState> views_;

    adsim::AdvertSlot slot_;
    adsim::PlaceholderSet placeholders_;  // main thread only
    AdInfo showingInfo_;
    Worker worker_;  // last: joined first, while everything its jobs use still exists
};

}  // namespace platform::mediation
