/*
 * Simulates an advert mediation SDK: requests are recorded, their outcome is drawn from a
 * simulation, and the answer is queued on timeline_ to arrive after a delay. OnPhase runs the due
 * jobs at the start of a frame, then advances the full-screen advert and the view placeholders.
 * Events go out through Deliver, which logs them and raises them on the worker thread. A
 * full-screen advert goes from Load to ready, is consumed by Show and occupies slot_ until it
 * closes, while a banner or MREC lives in views_ and is filled by its load. mutex_ guards the
 * unit, view and initialisation state and is released before callbacks run.
 */
#include "platform/mediation/MediationSdk.h"

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "platform/adsim/AdvertHands.h"
#include "platform/adsim/ClickAway.h"

namespace platform::mediation {
namespace {

using adsim::AdFormat;
using adsim::LoadOutcome;
using Json = nlohmann::ordered_json;

// Meant for a load that did not fill: outcomes other than the two named errors count as no fill.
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

Json ErrorJson(const ErrorInfo& error) {
    return {{"code", static_cast<int>(error.code)}, {"message", error.message}};
}

Json InfoJson(const AdInfo& info) {
    return {{"network", info.networkName}, {"revenue", info.revenue}};
}

}  // namespace

MediationSdk& MediationSdk::Current() {
    return engine::Engine::Current().GetSystem<MediationSdk>();
}

MediationSdk::MediationSdk() : recorder_("mediation", kLogFileName) {
    adsim::AdvertHands::Get().Join([this] { return CloseFullScreenAd(); },
                                   [this] { return ClickFullScreenAd(); });
}

MediationSdk::~MediationSdk() = default;

// Also builds outcomes_, so Load and Show call this before they draw from it. call_once lets
// either thread come first, with the other waiting for the finished object.
const adsim::NetworkSimulation& MediationSdk::simulation() {
    // Made at the first use rather than with the SDK, so a window is open by then and its defaults
    // apply.
    std::call_once(simulationMade_, [this] {
        adsim::NetworkSimulation::Reading reading;
        reading.reportTopLevel = true;
        simulation_ = adsim::NetworkSimulation::Load(adsim::SimulationFile::Read(/*reportTopLevel=*/true),
                                                     kSection, reading);
        outcomes_ = std::make_unique<adsim::Outcomes>(*simulation_);
    });
    return *simulation_;
}

// The two fields that open the load, show and view records; callers merge their own on top.
Json MediationSdk::Describe(AdFormat format, const std::string& unit) {
    return {{"format", adsim::ToString(format)}, {"unit", unit}};
}

// Anything but rewarded and app-open falls through to interstitial, so callers that may hold a
// view format test IsView first.
FullScreenEvents& MediationSdk::EventsOf(AdFormat format) {
    if (format == AdFormat::Rewarded) return rewarded;
    if (format == AdFormat::AppOpen) return appOpen;
    return interstitial;
}

// The log line is written before the callback, so it precedes whatever the handler records.
// Callers pass lambdas that capture locals by reference, which relies on Run returning after the
// work is done. Never call this with mutex_ held: a handler that calls back into the SDK from the
// worker thread would wait for it for ever.
void MediationSdk::Deliver(const std::string& op, Json data, const std::function<void()>& callback) {
    worker_.Run([&] {
        recorder_.Add(op, std::move(data));
        callback();
    });
}

// ---- initialisation --------------------------------------------------------------------------

void MediationSdk::SetUserId(const std::string& userId) {
    recorder_.Add("set_user_id", {{"user_id", userId}});
}

void MediationSdk::InitializeSdk() {
    const auto& sim = simulation();
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        // Read and set under one lock, so of two simultaneous calls just one counts as the first.
        first = !initStarted_;
        initStarted_ = true;
    }
    recorder_.Add("initialize_sdk", first ? Json::object() : Json{{"ignored", "already started"}});
    // With initNever set, initialized_ stays false and later loads are answered with
    // NotInitialized.
    if (!first || sim.initNever) return;
    const float latency = sim.initLatency.min;
    timeline_.After(latency, [this] {
        {
            std::lock_guard lock(mutex_);
            // Set before the event goes out, so a handler may load adverts straight away.
            initialized_ = true;
        }
        Deliver("sdk_initialized", Json::object(), [this] { onSdkInitialized.Invoke(SdkConfiguration{}); });
    });
}

bool MediationSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// ---- full-screen formats ---------------------------------------------------------------------

void MediationSdk::LoadInterstitial(const std::string& unit) {
    Load(AdFormat::Interstitial, unit);
}
bool MediationSdk::IsInterstitialReady(const std::string& unit) {
    return IsReady(AdFormat::Interstitial, unit);
}
void MediationSdk::ShowInterstitial(const std::string& unit) {
    Show(AdFormat::Interstitial, unit);
}
void MediationSdk::LoadAppOpenAd(const std::string& unit) {
    Load(AdFormat::AppOpen, unit);
}
bool MediationSdk::IsAppOpenAdReady(const std::string& unit) {
    return IsReady(AdFormat::AppOpen, unit);
}
void MediationSdk::ShowAppOpenAd(const std::string& unit) {
    Show(AdFormat::AppOpen, unit);
}
void MediationSdk::LoadRewardedAd(const std::string& unit) {
    Load(AdFormat::Rewarded, unit);
}
bool MediationSdk::IsRewardedAdReady(const std::string& unit) {
    return IsReady(AdFormat::Rewarded, unit);
}
void MediationSdk::ShowRewardedAd(const std::string& unit) {
    Show(AdFormat::Rewarded, unit);
}

// Records the request, then either rejects it or draws its outcome and queues FinishLoad. At most
// one load runs per format and unit, and the loading flag set here is cleared by FinishLoad.
void MediationSdk::Load(AdFormat format, const std::string& unit) {
    simulation();
    Json record = Describe(format, unit);
    // Sampled at the request and carried along to FinishLoad, so a connection lost during the
    // latency does not fail this load.
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    {
        std::lock_guard lock(mutex_);
        // Creates the entry the first time a unit is named.
        Unit& u = units_[{format, unit}];
        if (!initialized_) {
            record["ignored"] = "not initialised";
        } else if (u.loading) {
            record["ignored"] = "load under way";
        } else {
            u.loading = true;
        }
    }
    if (record.contains("ignored")) {
        recorder_.Add("load", record);
        // A load refused as under way gets no callback of its own, since the running one will
        // report. The other refusal is queued with no delay, so the failure does not arrive inside
        // the caller's Load.
        if (record["ignored"] == "not initialised")
            timeline_.After(0, [this, format, unit] {
                LoadFailed(format, unit, ErrorInfo::Of(ErrorCode::NotInitialized));
            });
        return;
    }
    record["online"] = online;
    recorder_.Add("load", record);
    // Drawn now rather than at the finish, so the sequence of outcomes follows the order of the
    // accepted loads, whatever their latencies.
    const adsim::LoadDraw draw = outcomes_->NextLoad(format);
    timeline_.After(draw.latency,
                    [this, format, unit, draw, online] { FinishLoad(format, unit, draw, online); });
}

void MediationSdk::FinishLoad(AdFormat format, const std::string& unit, const adsim::LoadDraw& draw,
                              bool online) {
    // Being offline outweighs the draw: even a load drawn as a fill then fails, with NoNetwork.
    const bool filled = online && draw.outcome == LoadOutcome::Fill;
    AdInfo info{unit, draw.network, simulation().format(format).revenue, ""};
    {
        std::lock_guard lock(mutex_);
        Unit& u = units_[{format, unit}];
        // Cleared before any event is raised, so a failure handler can start the next load at
        // once.
        u.loading = false;
        if (filled) {
            u.ready = true;
            u.info = info;
        }
    }
    if (!filled) {
        LoadFailed(format, unit, ErrorInfo::Of(online ? ErrorOf(draw.outcome) : ErrorCode::NoNetwork));
        return;
    }
    Json data = Describe(format, unit);
    data.update(InfoJson(info));
    // Full-screen formats stop here; their revenue is reported when the advert is displayed.
    if (!IsView(format)) {
        Deliver("ad_loaded", data, [&] { EventsOf(format).onAdLoaded.Invoke(unit, info); });
        return;
    }
    // A view's advert is paid for as it loads into the view.
    bool created = false;
    {
        std::lock_guard lock(mutex_);
        auto it = views_.find({format, unit});
        created = it != views_.end();
        // From here on SyncPlaceholders may draw the view, provided it is also visible.
        if (created) it->second.loaded = true;
        units_[{format, unit}].info = info;
    }
    if (!created) return;  // destroyed while loading
    Deliver("ad_loaded", data, [&] { ViewEventsOf(format).onAdLoaded.Invoke(unit, info); });
    Deliver("ad_revenue_paid", data, [&] { ViewEventsOf(format).onAdRevenuePaid.Invoke(unit, info); });
}

// Shared by rejected and failed loads; it picks the event set by whether the format is a view.
void MediationSdk::LoadFailed(AdFormat format, const std::string& unit, const ErrorInfo& error) {
    Json data = Describe(format, unit);
    data.update(ErrorJson(error));
    Deliver("ad_load_failed", data, [&] {
        if (IsView(format))
            ViewEventsOf(format).onAdLoadFailed.Invoke(unit, error);
        else
            EventsOf(format).onAdLoadFailed.Invoke(unit, error);
    });
}

// ---- banner and MREC views -------------------------------------------------------------------

namespace {
const char* PositionName(ViewPosition position) {
    switch (position) {
        case ViewPosition::TopCenter:
            return "top_center";
        case ViewPosition::BottomCenter:
            return "bottom_center";
        case ViewPosition::Custom:
            return "custom";
    }
    return "?";
}
}  // namespace

// Applies one change to a view and records it. Without `creates`, an unknown view is left
// uncreated and the call is logged as ignored, so a ShowBanner before CreateBanner has no later
// effect. `change` runs with mutex_ held, so it must do no more than edit the state it is given.
void MediationSdk::ChangeView(AdFormat format, const std::string& unit, const char* op, Json data,
                              const std::function<void(ViewState&)>& change, bool creates) {
    Json record = Describe(format, unit);
    record.update(data);
    {
        std::lock_guard lock(mutex_);
        auto it = views_.find({format, unit});
        if (it == views_.end() && !creates) {
            record["ignored"] = "no such view";
        } else {
            ViewState& view = views_[{format, unit}];
            change(view);
        }
    }
    recorder_.Add(op, record);
}

void MediationSdk::CreateBanner(const std::string& unit, ViewPosition position) {
    ChangeView(
        AdFormat::Banner, unit, "create", {{"position", PositionName(position)}},
        [&](ViewState& v) { v = ViewState{.created = true, .position = position}; }, true);
    // Follows the creation because FinishLoad reports a fill only for a view that exists. If a
    // banner is destroyed and created again during a load, this call is ignored and the earlier
    // load fills the new view.
    Load(AdFormat::Banner, unit);
}

void MediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                           const std::string& value) {
    // The view's state is untouched; going through ChangeView still logs the call and marks it
    // ignored for an unknown view.
    ChangeView(AdFormat::Banner, unit, "set_extra_parameter", {{"key", key}, {"value", value}},
               [](ViewState&) {});
}

void MediationSdk::SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) {
    ChangeView(AdFormat::Banner, unit, "set_background_color", {{"rgba", {r, g, b, a}}}, [](ViewState&) {});
}

// The width is in pixels; SyncPlaceholders converts it to dp.
void MediationSdk::SetBannerWidth(const std::string& unit, float width) {
    ChangeView(AdFormat::Banner, unit, "set_width", {{"width", width}},
               [&](ViewState& v) { v.width = width; });
}

void MediationSdk::ShowBanner(const std::string& unit) {
    ChangeView(AdFormat::Banner, unit, "show", Json::object(), [](ViewState& v) { v.visible = true; });
}

void MediationSdk::HideBanner(const std::string& unit) {
    ChangeView(AdFormat::Banner, unit, "hide", Json::object(), [](ViewState& v) { v.visible = false; });
}

void MediationSdk::DestroyBanner(const std::string& unit) {
    // Recorded before the erase, while ChangeView can still find the view. It takes and releases
    // the lock itself, hence the second one below.
    ChangeView(AdFormat::Banner, unit, "destroy", Json::object(), [](ViewState&) {});
    std::lock_guard lock(mutex_);
    views_.erase({AdFormat::Banner, unit});
}

void MediationSdk::CreateMRec(const std::string& unit, ViewPosition position) {
    ChangeView(
        AdFormat::Mrec, unit, "create", {{"position", PositionName(position)}},
        [&](ViewState& v) { v = ViewState{.created = true, .position = position}; }, true);
    Load(AdFormat::Mrec, unit);
}

// x and y are in dp and place the view from the top left corner.
void MediationSdk::CreateMRec(const std::string& unit, float x, float y) {
    ChangeView(
        AdFormat::Mrec, unit, "create", {{"position", "custom"}, {"x", x}, {"y", y}},
        [&](ViewState& v) {
            v = ViewState{.created = true, .position = ViewPosition::Custom, .x = x, .y = y};
        },
        true);
    Load(AdFormat::Mrec, unit);
}

void MediationSdk::ShowMRec(const std::string& unit) {
    ChangeView(AdFormat::Mrec, unit, "show", Json::object(), [](ViewState& v) { v.visible = true; });
}

void MediationSdk::HideMRec(const std::string& unit) {
    ChangeView(AdFormat::Mrec, unit, "hide", Json::object(), [](ViewState& v) { v.visible = false; });
}

void MediationSdk::UpdateMRecPosition(const std::string& unit, ViewPosition position) {
    ChangeView(AdFormat::Mrec, unit, "move", {{"position", PositionName(position)}},
               [&](ViewState& v) { v.position = position; });
}

void MediationSdk::UpdateMRecPosition(const std::string& unit, float x, float y) {
    ChangeView(AdFormat::Mrec, unit, "move", {{"position", "custom"}, {"x", x}, {"y", y}}, [&](ViewState& v) {
        v.position = ViewPosition::Custom;
        v.x = x;
        v.y = y;
    });
}

// Reached from a placeholder's click action. The click event is delivered before ClickAway takes
// over.
void MediationSdk::ClickView(AdFormat format, const std::string& unit) {
    AdInfo info;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the lock is free again when the handlers run.
        info = units_[{format, unit}].info;
    }
    Json data = Describe(format, unit);
    data.update(InfoJson(info));
    Deliver("ad_clicked", data, [&] { ViewEventsOf(format).onAdClicked.Invoke(unit, info); });
    adsim::ClickAway::Leave(timeline_, simulation().format(format).clickAway, recorder_);
}

// Builds the full set of wanted placeholders anew on each call, so a hidden or destroyed view
// disappears simply by not being listed. Without a window there is nothing to draw on.
void MediationSdk::SyncPlaceholders() {
    if (!simulation().windowed) return;
    using Anchor = adsim::ViewPlacement::Anchor;
    std::map<std::string, adsim::PlaceholderSet::Wanted> wanted;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, view] : views_) {
            if (!view.visible || !view.loaded) continue;
            adsim::ViewPlacement p;
            p.anchor = view.position == ViewPosition::TopCenter ? Anchor::TopCenter
                       : view.position == ViewPosition::Custom  ? Anchor::TopLeft
                                                                : Anchor::BottomCenter;
            p.dp = {view.x, view.y};
            if (key.first == AdFormat::Mrec) {
                p.size = {kMrecWidthDp, kMrecHeightDp};
            } else {
                // One dp is one pixel at 160 dpi. At 320 dpi perDp is 2, so a width of 960 pixels
                // gives 480 dp; a width of 0 falls back to the default.
                const float perDp = engine::Screen::dpi() / 160.0f;
                p.size = {view.width > 0 ? view.width / perDp : kBannerWidthDp, kBannerHeightDp};
            }
            // The format is part of the name, so a banner and an MREC that share a unit id stay
            // apart. The click action copies the key because it outlives this loop.
            wanted[std::string(adsim::ToString(key.first)) + ":" + key.second] = {
                key.first, units_[key].info.networkName, p,
                [this, key] { ClickView(key.first, key.second); }};
        }
    }
    // Called after the lock is released, as the click actions handed over take mutex_ themselves.
    placeholders_.Sync(wanted);
}

// Returns a copy, which later changes do not reach; an unknown view gives a default state.
ViewState MediationSdk::StateOf(AdFormat format, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    auto it = views_.find({format, unit});
    return it == views_.end() ? ViewState{} : it->second;
}

ViewState MediationSdk::BannerState(const std::string& unit) const {
    return StateOf(AdFormat::Banner, unit);
}

ViewState MediationSdk::MRecState(const std::string& unit) const {
    return StateOf(AdFormat::Mrec, unit);
}

bool MediationSdk::IsReady(AdFormat format, const std::string& unit) {
    bool ready = false;
    {
        std::lock_guard lock(mutex_);
        // Uses find rather than [], so asking about an unknown unit adds no entry.
        auto it = units_.find({format, unit});
        ready = it != units_.end() && it->second.ready;
    }
    Json record = Describe(format, unit);
    record["ready"] = ready;
    recorder_.Add("is_ready", record);
    return ready;
}

// Claims the screen for a ready advert and queues Display, or queues a refusal. The checks, the
// consumption of the advert and the reservation share one lock, so two calls cannot both win the
// slot.
void MediationSdk::Show(AdFormat format, const std::string& unit) {
    simulation();
    std::optional<ErrorCode> refused;
    AdInfo info{unit, "", 0, ""};
    {
        std::lock_guard lock(mutex_);
        Unit& u = units_[{format, unit}];
        // Tested before readiness, so a show refused because another advert is up leaves this
        // unit's advert ready for later.
        if (slot_.busy()) {
            refused = ErrorCode::AdAlreadyShowing;
        } else if (!u.ready) {
            refused = ErrorCode::AdNotReady;
        } else {
            u.ready = false;  // consumed by the show
            info = u.info;
            slot_.Reserve();
        }
    }
    Json record = Describe(format, unit);
    if (refused) record["refused"] = ErrorInfo::Of(*refused).message;
    recorder_.Add("show", record);
    if (refused) {
        // Queued so that the refusal arrives from the timeline and not inside the caller's Show.
        // Everything is captured by value, as the locals are gone by then. The info carries an
        // empty network name, since no advert was taken.
        timeline_.After(0, [this, format, unit, info, code = *refused] {
            const auto error = ErrorInfo::Of(code);
            Json data = Describe(format, unit);
            data.update(ErrorJson(error));
            Deliver("ad_display_failed", data,
                    [&] { EventsOf(format).onAdDisplayFailed.Invoke(unit, error, info); });
        });
        return;
    }
    const adsim::DisplayDraw draw = outcomes_->NextDisplay(format);
    timeline_.After(draw.latency, [this, format, unit, info, draw] { Display(format, unit, info, draw); });
}

// Ends the wait that Show began: either the drawn failure gives the slot back, or the advert
// opens. The advert was consumed in Show, so after a failure the unit has to be loaded again.
void MediationSdk::Display(AdFormat format, const std::string& unit, const AdInfo& info,
                           const adsim::DisplayDraw& draw) {
    Json data = Describe(format, unit);
    if (draw.fails) {
        // The reservation is dropped before the event, so a handler can show another advert at
        // once.
        slot_.Cancel();
        const auto error = ErrorInfo::Of(ErrorCode::DisplayFailed);
        data.update(ErrorJson(error));
        Deliver("ad_display_failed", data,
                [&] { EventsOf(format).onAdDisplayFailed.Invoke(unit, error, info); });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Kept for TickAdvert, whose click, reward and hidden events must describe the advert
        // shown, even if a new load has replaced the unit's info meanwhile.
        showingInfo_ = info;
    }
    if (slot_.Open(adsim::FullScreenDef::Scripted(format, unit, info.networkName, simulation().format(format),
                                                  draw.clicked, simulation().windowed),
                   timeline_.now()))
        recorder_.Add("app_paused", {{"paused", true}});
    data.update(InfoJson(info));
    // Handlers hear of the display before the revenue, both with the same record data.
    Deliver("ad_displayed", data, [&] { EventsOf(format).onAdDisplayed.Invoke(unit, info); });
    Deliver("ad_revenue_paid", data, [&] { EventsOf(format).onAdRevenuePaid.Invoke(unit, info); });
}

// ---- the advert on screen --------------------------------------------------------------------

bool MediationSdk::CloseFullScreenAd() {
    // Just a request: the hidden event follows when TickAdvert sees the advert report that it
    // closed.
    return slot_.RequestClose();
}

bool MediationSdk::ClickFullScreenAd() {
    return slot_.RequestClick();
}

bool MediationSdk::IsFullScreenAdShowing() const {
    return slot_.showing();
}

// Turns what the open advert reports for this moment into events, in the order it happened.
// Without an advert it does nothing.
void MediationSdk::TickAdvert() {
    adsim::FullScreenAdvert* advert = slot_.Current();
    if (!advert) return;
    const AdFormat format = advert->def().format;
    const std::string unit = advert->def().unit;
    AdInfo info;
    {
        std::lock_guard lock(mutex_);
        info = showingInfo_;
    }
    const adsim::FormatSimulation& f = simulation().format(format);
    const Reward reward{f.rewardLabel, f.rewardAmount};
    Json data = Describe(format, unit);
    data.update(InfoJson(info));
    auto deliverReward = [&] {
        // A copy, so the label and amount do not leak into the hidden record built from the same
        // data.
        Json r = data;
        r["label"] = reward.label;
        r["amount"] = reward.amount;
        Deliver("ad_received_reward", r, [&] { rewarded.onAdReceivedReward.Invoke(unit, reward, info); });
    };
    for (auto happening : advert->Tick(timeline_.now())) {
        switch (happening) {
            case adsim::FullScreenAdvert::Happening::Clicked:
                Deliver("ad_clicked", data, [&] { EventsOf(format).onAdClicked.Invoke(unit, info); });
                break;
            case adsim::FullScreenAdvert::Happening::RewardEarned:
                // The simulation's timing decides when the reward is announced. With AfterClose
                // nothing is sent here, and the Closed case sends it after the hidden event.
                if (f.reward == adsim::RewardTiming::BeforeClose) deliverReward();
                break;
            case adsim::FullScreenAdvert::Happening::Closed: {
                Json hidden = data;
                hidden["rewarded"] = advert->rewardEarned();
                Deliver("ad_hidden", hidden, [&] { EventsOf(format).onAdHidden.Invoke(unit, info); });
                if (advert->rewardEarned() && f.reward == adsim::RewardTiming::AfterClose) deliverReward();
                // Logged just for an advert that paused the application, so the record matches the
                // pause noted in Display.
                if (advert->pausedApplication()) recorder_.Add("app_paused", {{"paused", false}});
                advert->ResumeApplication();
                // Comes after the last use of advert, and the return keeps the loop from touching
                // it again.
                slot_.Take();
                return;
            }
        }
    }
}

// The order matters: the clock moves first, then due jobs run, so an advert opened by a job is
// ticked in the same frame and a view filled by one gets its placeholder without a frame's delay.
void MediationSdk::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::FrameStart) return;
    timeline_.Tick();
    for (auto& job : timeline_.TakeDue()) job();
    TickAdvert();
    SyncPlaceholders();
}

}  // namespace platform::mediation
