/*
 * Runs simulated AdMob adverts inside the engine: initialisation, full-screen adverts and banner
 * views. A load or show call records itself, takes its outcome and latency from the simulation and
 * queues a job on the timeline. OnPhase runs the due jobs at each frame start, then advances the
 * open full-screen advert, then syncs the banner placeholders. Results reach the caller through
 * Deliver, which records the event and picks the thread. mutex_ guards the flags, the id counter,
 * the view table and the showing advert, and is released before a callback runs.
 */
#include "platform/admob/AdmobSdk.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/render/Screen.h"
#include "platform/adsim/AdvertHands.h"
#include "platform/adsim/ClickAway.h"

namespace platform::admob {
namespace {

using adsim::AdFormat;
using adsim::LoadOutcome;
using Json = nlohmann::ordered_json;

// Network errors and timeouts keep their own code, and the rest becomes NoFill. That includes
// Neither for a banner load, since LoadView, unlike Load, has no separate branch for it.
ErrorCode ErrorOf(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::NetworkError:
            return ErrorCode::NetworkError;
        case LoadOutcome::Timeout:
            return ErrorCode::Timeout;
        default:
            return ErrorCode::NoFill;
    }
}

Json ErrorJson(const AdError& error) {
    return {{"code", static_cast<int>(error.code)}, {"message", error.message}};
}

// Converts dollars to whole millionths: 0.0125 becomes 12500. Negative revenue becomes 0, and the
// cap of 1e9 dollars gives 1e15, which fits easily in 64 bits.
int64_t Micros(double usd) {
    return static_cast<int64_t>(std::llround(std::clamp(usd, 0.0, 1e9) * 1e6));
}

Json PaidJson(int64_t micros) {
    return {{"value_micros", micros}, {"currency", "USD"}};
}

// The adapters the stand-in reports when the simulation names none.
InitializationStatus DefaultAdapters() {
    return {{"SimNetA", {AdapterState::Ready, "Ready"}}, {"SimNetB", {AdapterState::Ready, "Ready"}}};
}

std::optional<std::pair<std::string, AdapterStatus>> ParseAdapter(const Json& v) {
    // Two keys in total with both names present means an entry with an extra key is rejected too.
    // The contains checks must come first, because operator[] on a const JSON object requires the
    // key to exist.
    if (!v.is_object() || v.size() != 2 || !v.contains("name") || !v.contains("ready")) return std::nullopt;
    if (!v["name"].is_string() || v["name"].get<std::string>().empty() || !v["ready"].is_boolean())
        return std::nullopt;
    const bool ready = v["ready"].get<bool>();
    return std::pair{v["name"].get<std::string>(),
                     AdapterStatus{ready ? AdapterState::Ready : AdapterState::NotReady,
                                   ready ? "Ready" : "Adapter not ready"}};
}

}  // namespace

AdmobSdk& AdmobSdk::Current() {
    return engine::Engine::Current().GetSystem<AdmobSdk>();
}

AdmobSdk::AdmobSdk() : recorder_("admob", kLogFileName) {
    adsim::AdvertHands::Get().Join([this] { return CloseFullScreenAd(); },
                                   [this] { return ClickFullScreenAd(); });
}

AdmobSdk::~AdmobSdk() = default;

Json AdmobSdk::Describe(AdFormat format, const std::string& unit) {
    return {{"format", adsim::ToString(format)}, {"unit", unit}};
}

// The first caller builds simulation_, adapters_ and outcomes_, and call_once makes other threads
// wait until all three are ready. Some methods call this just for that effect, before outcomes_ or
// adapters_ is used.
const adsim::NetworkSimulation& AdmobSdk::simulation() {
    // Made at the first use, so a window is open by then and its defaults apply.
    std::call_once(simulationMade_, [this] {
        const auto file = adsim::SimulationFile::Read(/*reportTopLevel=*/false);
        adsim::NetworkSimulation::Reading reading;
        reading.reportUnknown = false;
        reading.ownKeys = {"adapters", "native"};
        simulation_ = adsim::NetworkSimulation::Load(file, kSection, reading);
        const InitializationStatus defaults = DefaultAdapters();
        std::vector<std::pair<std::string, AdapterStatus>> adapters(defaults.begin(), defaults.end());
        if (file.root.contains(kSection) && file.root[kSection].is_object()) {
            adsim::SimulationReader section(file.root[kSection], kSection);
            section.List<std::pair<std::string, AdapterStatus>>(
                "adapters", "objects {\"name\": text, \"ready\": true or false}", ParseAdapter, adapters);
        }
        adapters_ = {adapters.begin(), adapters.end()};
        outcomes_ = std::make_unique<adsim::Outcomes>(*simulation_);
    });
    return *simulation_;
}

const InitializationStatus& AdmobSdk::adapters() {
    simulation();
    return adapters_;
}

// Records the event immediately before its callback, on the same thread. It runs inline when
// main-thread events are on and the caller is on the main thread; otherwise it goes to worker_.
// The job captures the arguments by reference, and callers pass lambdas that refer to their own
// locals, so the code relies on Run finishing the job before it returns.
void AdmobSdk::Deliver(const std::string& op, Json data, const std::function<void()>& callback) {
    bool onMain = false;
    {
        // The flag is copied and the lock released before the callback, because a callback may
        // call back into methods that take mutex_, such as Show.
        std::lock_guard lock(mutex_);
        onMain = eventsOnMain_;
    }
    if (onMain && engine::MainThread::IsMainThread()) {
        recorder_.Add(op, std::move(data));
        callback();
        return;
    }
    worker_.Run([&] {
        recorder_.Add(op, std::move(data));
        callback();
    });
}

// ---- initialisation and options ------------------------------------------------------------------

void AdmobSdk::SetRequestConfiguration(const RequestConfiguration& configuration) {
    recorder_.Add("set_request_configuration",
                  {{"tag_for_child_directed_treatment", configuration.tagForChildDirectedTreatment},
                   {"test_device_ids", configuration.testDeviceIds}});
}

void AdmobSdk::SetRaiseAdEventsOnMainThread(bool onMain) {
    {
        std::lock_guard lock(mutex_);
        eventsOnMain_ = onMain;
    }
    recorder_.Add("set_option", {{"raise_ad_events_on_main_thread", onMain}});
}

void AdmobSdk::SetiOSAppPauseOnBackground(bool pause) {
    recorder_.Add("set_option", {{"ios_app_pause_on_background", pause}});
}

// The first call alone starts initialisation. A later call is recorded as ignored and its callback
// is dropped, even if the first has not completed. With initNever the call is recorded but never
// completes, so loads keep being refused with Internal.
void AdmobSdk::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    const auto& sim = simulation();
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        first = !initStarted_;
        initStarted_ = true;
    }
    recorder_.Add("initialize", first ? Json::object() : Json{{"ignored", "already started"}});
    if (!first || sim.initNever) return;
    // The delay is the lower end of the configured latency, not a random draw.
    timeline_.After(sim.initLatency.min, [this, onComplete = std::move(onComplete)] {
        {
            std::lock_guard lock(mutex_);
            // Set before onComplete runs, so a load made from inside that callback is not refused
            // as uninitialised.
            initialized_ = true;
        }
        Json statuses = Json::array();
        for (const auto& [name, status] : adapters_)
            statuses.push_back({name, static_cast<int>(status.initializationState)});
        // Initialisation always completes on the SDK's own thread.
        worker_.Run([&] {
            recorder_.Add("initialized", {{"adapters", statuses}});
            if (onComplete) onComplete(adapters_);
        });
    });
}

bool AdmobSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// A delay of zero still queues the action; it runs among the due jobs of OnPhase, not inside this
// call.
void AdmobSdk::ExecuteInUpdate(std::function<void()> action) {
    timeline_.After(0, std::move(action));
}

// ---- full-screen adverts -------------------------------------------------------------------------

void AdmobSdk::LoadInterstitialAd(const std::string& unit, const AdRequest& request, LoadCallback callback) {
    Load(AdFormat::Interstitial, unit, request, std::move(callback));
}

void AdmobSdk::LoadRewardedAd(const std::string& unit, const AdRequest& request, LoadCallback callback) {
    Load(AdFormat::Rewarded, unit, request, std::move(callback));
}

void AdmobSdk::LoadAppOpenAd(const std::string& unit, const AdRequest& request, LoadCallback callback) {
    Load(AdFormat::AppOpen, unit, request, std::move(callback));
}

// Missing initialisation outranks a missing connection: an offline load before Initialize has
// completed reports Internal, not NoNetwork.
std::optional<ErrorCode> AdmobSdk::Refusal(bool online) const {
    std::lock_guard lock(mutex_);
    if (!initialized_) return ErrorCode::Internal;
    if (!online) return ErrorCode::NoNetwork;
    return std::nullopt;
}

void AdmobSdk::Load(AdFormat format, const std::string& unit, const AdRequest& request,
                    LoadCallback callback) {
    simulation();
    // Connectivity is sampled at the call. Losing or regaining it during the latency does not
    // change this load's result.
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    Json record = Describe(format, unit);
    record["extras"] = request.extras;
    record["online"] = online;
    recorder_.Add("load", record);
    const auto refusal = Refusal(online);
    // A refused load takes no draw from outcomes_ and uses the latency of a default LoadDraw. Its
    // failure still arrives through the timeline, so the caller sees one asynchronous path for
    // both results.
    const adsim::LoadDraw draw = refusal ? adsim::LoadDraw{} : outcomes_->NextLoad(format);
    timeline_.After(draw.latency, [this, format, unit, draw, refusal, callback = std::move(callback)] {
        Json data = Describe(format, unit);
        if (refusal || draw.outcome != LoadOutcome::Fill) {
            // This outcome reports neither an advert nor an error, so a load callback must be
            // ready for both arguments to be empty.
            if (!refusal && draw.outcome == LoadOutcome::Neither) {
                Deliver("ad_load_empty", data, [&] { callback(nullptr, std::nullopt); });
                return;
            }
            const AdError error = AdError::Of(refusal ? *refusal : ErrorOf(draw.outcome));
            data.update(ErrorJson(error));
            Deliver("ad_load_failed", data, [&] { callback(nullptr, error); });
            return;
        }
        int id = 0;
        {
            std::lock_guard lock(mutex_);
            // The counter is shared with banner views, and failed loads use no number. With
            // nextId_ at 4, this advert's response id is "sim-admob-4" and the next advert or view
            // gets 5.
            id = nextId_++;
        }
        auto ad = std::make_shared<FullScreenAd>(lifetime_, format, unit,
                                                 ResponseInfo{fmt::format("sim-admob-{}", id), draw.network},
                                                 simulation().format(format).revenue);
        data["network"] = draw.network;
        data["response_id"] = ad->GetResponseInfo().responseId;
        Deliver("ad_loaded", data, [&] { callback(ad, std::nullopt); });
    });
}

// Validates the advert and reserves the single full-screen slot, then leaves the opening to
// Display after the drawn latency. A refusal is also reported through the timeline, so
// OnAdFullScreenContentFailed is not raised from within this call.
void AdmobSdk::Show(const std::shared_ptr<FullScreenAd>& ad) {
    Json record = Describe(ad->format(), ad->unit());
    std::optional<ErrorCode> refused;
    {
        std::lock_guard lock(mutex_);
        // The checks and the reservation share one lock, so two calls cannot both claim the same
        // advert. Reserve comes last because it changes the slot, which an unusable advert must
        // not occupy. An advert that was both shown and destroyed reports AdReused.
        if (ad->destroyed_ || ad->shown_)
            refused = ad->shown_ ? ErrorCode::AdReused : ErrorCode::AdNotReady;
        else if (!slot_.Reserve())
            refused = ErrorCode::AdAlreadyShowing;
        // An advert refused because another is showing keeps this flag clear and can be shown
        // later.
        if (!refused) ad->shown_ = true;
    }
    if (refused) record["refused"] = AdError::Of(*refused).message;
    recorder_.Add("show", record);
    if (refused) {
        timeline_.After(0, [this, ad, code = *refused] { FailShow(ad, code); });
        return;
    }
    const adsim::DisplayDraw draw = outcomes_->NextDisplay(ad->format());
    timeline_.After(draw.latency, [this, ad, draw] { Display(ad, draw); });
}

// The failure is recorded even if the advert has been destroyed; just its callback is skipped.
void AdmobSdk::FailShow(const std::shared_ptr<FullScreenAd>& ad, ErrorCode code) {
    const AdError error = AdError::Of(code);
    Json data = Describe(ad->format(), ad->unit());
    data.update(ErrorJson(error));
    Deliver("ad_failed_to_show", data, [&] {
        if (!ad->destroyed()) ad->OnAdFullScreenContentFailed(error);
    });
}

void AdmobSdk::Display(const std::shared_ptr<FullScreenAd>& ad, const adsim::DisplayDraw& draw) {
    if (draw.fails) {
        // Gives back the reservation made in Show, which would otherwise block later adverts.
        // shown_ stays set, so an advert whose display failed cannot be tried again and a new one
        // must be loaded.
        slot_.Cancel();
        FailShow(ad, ErrorCode::DisplayFailed);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Set before the slot opens, because TickAdvert dereferences showingAd_ as soon as the
        // slot has a current advert.
        showingAd_ = ad;
    }
    if (slot_.Open(adsim::FullScreenDef::Scripted(
                       ad->format(), ad->unit(), "AdMob · " + ad->GetResponseInfo().adapterName,
                       simulation().format(ad->format()), draw.clicked, simulation().windowed),
                   timeline_.now()))
        recorder_.Add("app_paused", {{"paused", true}});
    const Json data = Describe(ad->format(), ad->unit());
    const int64_t micros = Micros(ad->revenue());
    Json paid = data;
    paid.update(PaidJson(micros));
    // Opened, impression and paid go out in this order. Each tests destroyed() afresh, since the
    // callback of an earlier one may have destroyed the advert.
    Deliver("ad_opened", data, [&] {
        if (!ad->destroyed()) ad->OnAdFullScreenContentOpened();
    });
    Deliver("ad_impression", data, [&] {
        if (!ad->destroyed()) ad->OnAdImpressionRecorded();
    });
    Deliver("ad_paid", paid, [&] {
        if (!ad->destroyed()) ad->OnAdPaid(AdValue{micros, "USD"});
    });
}

// This just passes a request to the slot. The ad_closed event comes from TickAdvert, when the
// advert reports that it has closed.
bool AdmobSdk::CloseFullScreenAd() {
    return slot_.RequestClose();
}

bool AdmobSdk::ClickFullScreenAd() {
    return slot_.RequestClick();
}

bool AdmobSdk::IsFullScreenAdShowing() const {
    return slot_.showing();
}

// Advances the open advert and turns what happened since the last frame into events. Without a
// current advert it does nothing, which includes the time between Show and Display.
void AdmobSdk::TickAdvert() {
    adsim::FullScreenAdvert* advert = slot_.Current();
    if (!advert) return;
    std::shared_ptr<FullScreenAd> ad;
    {
        std::lock_guard lock(mutex_);
        // The local shared pointer keeps the advert alive through the callbacks below, even if the
        // game drops its own reference in one of them.
        ad = showingAd_;
    }
    const adsim::FormatSimulation& f = simulation().format(ad->format());
    const Json data = Describe(ad->format(), ad->unit());
    auto deliverReward = [&] {
        const Reward reward{f.rewardLabel, static_cast<double>(f.rewardAmount)};
        Json r = data;
        r["type"] = reward.type;
        r["amount"] = reward.amount;
        Deliver("ad_reward_earned", r, [&] {
            if (ad->onReward_ && !ad->destroyed()) ad->onReward_(reward);
        });
    };
    for (auto happening : advert->Tick(timeline_.now())) {
        switch (happening) {
            case adsim::FullScreenAdvert::Happening::Clicked:
                Deliver("ad_clicked", data, [&] {
                    if (!ad->destroyed()) ad->OnAdClicked();
                });
                break;
            case adsim::FullScreenAdvert::Happening::RewardEarned:
                // The reward has two possible delivery points, and the configured timing selects
                // one. BeforeClose pays here, as soon as it is earned; AfterClose waits until
                // ad_closed has been delivered. An advert closed before the reward is earned pays
                // nothing.
                if (f.reward == adsim::RewardTiming::BeforeClose) deliverReward();
                break;
            case adsim::FullScreenAdvert::Happening::Closed: {
                if (advert->pausedApplication()) recorder_.Add("app_paused", {{"paused", false}});
                // Back in the app first, as on a device: the close event comes to a running app.
                advert->ResumeApplication();
                Deliver("ad_closed", data, [&] {
                    if (!ad->destroyed()) ad->OnAdFullScreenContentClosed();
                });
                if (advert->rewardEarned() && f.reward == adsim::RewardTiming::AfterClose) deliverReward();
                // The slot is emptied last because `advert` was obtained from it and is read up to
                // the line above. The return then leaves the loop, so `advert` is not used after
                // Take.
                slot_.Take();
                std::lock_guard lock(mutex_);
                showingAd_.reset();
                return;
            }
        }
    }
}

// ---- banner views --------------------------------------------------------------------------------

std::shared_ptr<BannerView> AdmobSdk::MakeView(const std::string& unit, AdSize size,
                                               BannerView::State placement) {
    // Makes sure outcomes_ exists, since LoadView draws from it without calling simulation()
    // itself.
    simulation();
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
    }
    auto view = std::make_shared<BannerView>(lifetime_, id, unit, size, std::move(placement));
    std::lock_guard lock(mutex_);
    // The table holds weak references, so the caller owns the view. Once the last owner lets go,
    // SyncPlaceholders removes the entry.
    views_[id] = view;
    return view;
}

std::shared_ptr<BannerView> AdmobSdk::CreateBannerView(const std::string& unit, AdSize size,
                                                       AdPosition position) {
    BannerView::State placement;
    placement.position = position;
    return MakeView(unit, size, placement);
}

// `position` is not set here; SyncPlaceholders uses x and y just when it is empty.
std::shared_ptr<BannerView> AdmobSdk::CreateBannerView(const std::string& unit, AdSize size, int x, int y) {
    BannerView::State placement;
    placement.x = x;
    placement.y = y;
    return MakeView(unit, size, placement);
}

void AdmobSdk::LoadView(const std::shared_ptr<BannerView>& view, const AdRequest& request) {
    const AdFormat format = view->format();
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    Json record = Describe(format, view->unit());
    record["view"] = view->id();
    record["extras"] = request.extras;
    record["online"] = online;
    recorder_.Add("load", record);
    const auto refusal = Refusal(online);
    const adsim::LoadDraw draw = refusal ? adsim::LoadDraw{} : outcomes_->NextLoad(format);
    // A queued load does not keep its view alive. If the view is gone or destroyed when the
    // latency ends, the load finishes with no event at all.
    std::weak_ptr<BannerView> weak = view;
    timeline_.After(draw.latency, [this, weak, format, draw, refusal] {
        auto v = weak.lock();
        if (!v || v->state().destroyed) return;
        Json data = Describe(format, v->unit());
        data["view"] = v->id();
        if (refusal || draw.outcome != LoadOutcome::Fill) {
            // The failure path leaves the view's state alone, so a view that was already loaded
            // stays loaded after a failed reload.
            const AdError error = AdError::Of(refusal ? *refusal : ErrorOf(draw.outcome));
            data.update(ErrorJson(error));
            Deliver("ad_load_failed", data, [&] { v->OnBannerAdLoadFailed(error); });
            return;
        }
        const double revenue = simulation().format(format).revenue;
        {
            std::lock_guard lock(v->mutex_);
            // The state is filled in before ad_loaded goes out, so a handler that inspects the
            // view finds it loaded.
            v->state_.loaded = true;
            v->state_.network = draw.network;
            v->state_.revenue = revenue;
        }
        data["network"] = draw.network;
        const int64_t micros = Micros(revenue);
        Json paid = data;
        paid.update(PaidJson(micros));
        Deliver("ad_loaded", data, [&] { v->OnBannerAdLoaded(); });
        Deliver("ad_impression", data, [&] { v->OnAdImpressionRecorded(); });
        Deliver("ad_paid", paid, [&] { v->OnAdPaid(AdValue{micros, "USD"}); });
    });
}

void AdmobSdk::ClickView(const std::weak_ptr<BannerView>& weak) {
    auto view = weak.lock();
    if (!view) return;
    Json data = Describe(view->format(), view->unit());
    data["view"] = view->id();
    Deliver("ad_clicked", data, [&] { view->OnAdClicked(); });
    // The advert's page opens over the app, which goes to the background and comes back.
    Deliver("ad_opened", data, [&] { view->OnAdFullScreenContentOpened(); });
    // The return callback captures the weak pointer and locks it again, because the view may be
    // released while the app is away; then no ad_closed is delivered.
    adsim::ClickAway::Leave(timeline_, simulation().format(view->format()).clickAway, recorder_,
                            [this, weak, data] {
                                if (auto v = weak.lock())
                                    Deliver("ad_closed", data, [&] { v->OnAdFullScreenContentClosed(); });
                            });
}

// Rebuilds the full set of wanted banner placeholders from the current view states and hands it to
// placeholders_. Hidden, unloaded and destroyed views are left out of that set. Without a window
// there is nothing to draw.
void AdmobSdk::SyncPlaceholders() {
    if (!simulation().windowed) return;
    using Anchor = adsim::ViewPlacement::Anchor;
    std::map<int, std::weak_ptr<BannerView>> views;
    {
        std::lock_guard lock(mutex_);
        // Expired entries are pruned and the table is copied under the lock, so the loop below can
        // query each view without holding mutex_.
        std::erase_if(views_, [](const auto& entry) { return entry.second.expired(); });
        views = views_;
    }
    // One dp is one pixel at 160 dpi. At 320 dpi perDp is 2, so a screen 1080 pixels wide measures
    // 540 dp. The floor of 1 keeps a reported dpi of zero from causing a division by zero.
    const float perDp = std::max(engine::Screen::dpi(), 1.0f) / 160.0f;
    const engine::Vec2 screenDp{static_cast<float>(engine::Screen::width()) / perDp,
                                static_cast<float>(engine::Screen::height()) / perDp};
    std::map<std::string, adsim::PlaceholderSet::Wanted> wanted;
    for (const auto& [id, weak] : views) {
        auto view = weak.lock();
        if (!view) continue;
        const auto s = view->state();
        if (!s.visible || !s.loaded || s.destroyed) continue;
        const AdSize size = view->GetSize();
        adsim::ViewPlacement p;
        p.size = {static_cast<float>(size.width), static_cast<float>(size.height)};
        // The room left beside the banner: a 320 dp banner on a 540 dp screen leaves free.x at
        // 220, so TopRight starts at 220 and Center at 110. A banner larger than the screen makes
        // this negative.
        const engine::Vec2 free{screenDp.x - p.size.x, screenDp.y - p.size.y};
        // Exact coordinates, the four corners and the centre are all offsets from the top left;
        // Top and Bottom replace the anchor instead.
        p.anchor = Anchor::TopLeft;
        if (!s.position) {
            p.dp = {static_cast<float>(s.x), static_cast<float>(s.y)};
        } else {
            switch (*s.position) {
                case AdPosition::Top:
                    p.anchor = Anchor::TopCenter;
                    break;
                case AdPosition::Bottom:
                    p.anchor = Anchor::BottomCenter;
                    break;
                case AdPosition::TopLeft:
                    p.dp = {0, 0};
                    break;
                case AdPosition::TopRight:
                    p.dp = {free.x, 0};
                    break;
                case AdPosition::BottomLeft:
                    p.dp = {0, free.y};
                    break;
                case AdPosition::BottomRight:
                    p.dp = free;
                    break;
                case AdPosition::Center:
                    p.dp = {free.x / 2, free.y / 2};
                    break;
            }
        }
        // The view's id is the key, so a view keeps the same key from frame to frame. The click
        // handler holds a weak pointer, so a placeholder does not extend the view's life.
        wanted[std::to_string(id)] = {view->format(), "AdMob · " + s.network, p,
                                      [this, weak = weak] { ClickView(weak); }};
    }
    placeholders_.Sync(wanted);
}

// The order matters. The clock advances first, so jobs and the advert read the same time; due jobs
// run next, so an advert opened by one is ticked in this frame; placeholders come last and reflect
// banner loads that have just completed.
void AdmobSdk::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::FrameStart) return;
    timeline_.Tick();
    for (auto& job : timeline_.TakeDue()) job();
    TickAdvert();
    SyncPlaceholders();
}

}  // namespace platform::admob
