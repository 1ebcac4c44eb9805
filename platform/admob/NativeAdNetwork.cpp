/*
 * Plays the native side of an advert network in step with engine frames. Load records the request
 * and queues a job on the timeline; on a FrameStart that finds it due, the job becomes an advert
 * or an error, and Deliver raises the matching loader event on the worker. The same phase then
 * counts impressions on live adverts, while the Input phase turns press and release pairs into
 * clicks. Adverts and waiting loaders are held weakly, so their lifetime is decided by the code
 * that asked for them.
 */
#include "platform/admob/NativeAdNetwork.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/Collider2D.h"
#include "platform/admob/NativeCreativeArt.h"

namespace platform::admob {
namespace {

using adsim::AdFormat;
using adsim::LoadOutcome;
using Json = nlohmann::ordered_json;

// Each inner pair begins with a string, so the JSON library builds an object here, not an array.
// Being ordered, it keeps the fields callers add after these two.
Json Describe(const std::string& unit) {
    return {{"format", "native"}, {"unit", unit}};
}

// A timeout has no code of its own, so it becomes InternalError and only the message tells it
// apart. Answer handles Fill before calling this, which leaves the default for the remaining
// failures.
NativeAdError ErrorOf(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::NetworkError:
            return {NativeAdError::NetworkError, "Network error."};
        case LoadOutcome::Timeout:
            return {NativeAdError::InternalError, "The request timed out."};
        default:
            return {NativeAdError::NoFill, "No fill."};
    }
}

}  // namespace

NativeAdNetwork& NativeAdNetwork::Current() {
    return engine::Engine::Current().GetSystem<NativeAdNetwork>();
}

NativeAdNetwork::NativeAdNetwork() : recorder_(std::make_shared<Recorder>("admob", kLogFileName)) {}

NativeAdNetwork::~NativeAdNetwork() = default;

// Load, simulation() and creative() all enter through here, so any of them may come first. Later
// calls find the flag set and return at once.
void NativeAdNetwork::Simulate() {
    // Made at the first use rather than with the system, so a window is open by then and its
    // defaults apply.
    std::call_once(simulationMade_, [this] {
        const auto file = adsim::SimulationFile::Read(/*reportTopLevel=*/false);
        simulation_ =
            adsim::NetworkSimulation::Load(file, kSection, {.reportTopLevel = false, .reportUnknown = false});
        creative_ = NativeCreative::Read(file);
        // The draws come from the loaded simulation, so simulation_ has to be filled before this
        // line.
        outcomes_ = std::make_unique<adsim::Outcomes>(*simulation_);
        // A picture the creative lacks stays a null pointer; the others are drawn once and shared
        // by the adverts served later.
        if (creative_.hasIcon) icon_ = NativeCreativeArt::Icon();
        if (creative_.hasAdChoices) adChoices_ = NativeCreativeArt::AdChoices();
        if (creative_.hasImage) image_ = NativeCreativeArt::Image();
    });
}

const adsim::FormatSimulation& NativeAdNetwork::simulation() {
    Simulate();
    return simulation_->format(AdFormat::Native);
}

const NativeCreative& NativeAdNetwork::creative() {
    Simulate();
    return creative_;
}

// The job captures the arguments by reference, which holds only because the calling thread waits
// in Run until the job is done. The record is added before the callback, so anything the callback
// records itself comes after it.
void NativeAdNetwork::Deliver(const std::string& op, Json data, const std::function<void()>& callback) {
    worker_.Run([&] {
        recorder_->Add(op, std::move(data));
        callback();
    });
}

void NativeAdNetwork::Load(std::shared_ptr<NativeAdLoader> loader, const NativeAdRequest& request) {
    Simulate();
    const std::string unit = loader->unit();
    // Sampled when the load is asked for, not when it is answered: a connection lost or regained
    // during the latency does not change the result.
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    Json record = Describe(unit);
    record["online"] = online;
    if (!request.extras.empty()) record["extras"] = request.extras;
    recorder_->Add("load", std::move(record));
    // The queued job must not keep the loader alive. If the loader is gone when the job runs, the
    // outcome is still recorded and just the event is skipped.
    std::weak_ptr<NativeAdLoader> weak = loader;
    // Even this immediate failure goes through the timeline with zero delay, so it is not raised
    // inside the call. Returning before NextLoad means a request without a unit uses up no draw.
    if (unit.empty()) {
        timeline_.After(0, [this, weak] {
            Fail(weak, "", {NativeAdError::InvalidRequest, "Invalid request: the ad unit id is empty."});
        });
        return;
    }
    // An offline load takes a draw too: it waits for the drawn latency before failing, and later
    // loads see the same sequence as they would online.
    const adsim::LoadDraw draw = outcomes_->NextLoad(AdFormat::Native);
    timeline_.After(draw.latency, [this, weak, unit, draw, online] { Answer(weak, unit, draw, online); });
}

void NativeAdNetwork::Fail(const std::weak_ptr<NativeAdLoader>& loader, const std::string& unit,
                           const NativeAdError& error) {
    Json data = Describe(unit);
    data["code"] = error.code;
    data["message"] = error.message;
    Deliver("ad_load_failed", data, [&] {
        if (auto l = loader.lock()) l->onAdFailedToLoad.Invoke(error);
    });
}

void NativeAdNetwork::Answer(const std::weak_ptr<NativeAdLoader>& loader, const std::string& unit,
                             const adsim::LoadDraw& draw, bool online) {
    // Being offline outranks the draw, so a drawn Fill still ends as a network error.
    if (!online) return Fail(loader, unit, {NativeAdError::NetworkError, "Network unavailable."});
    if (draw.outcome != LoadOutcome::Fill) return Fail(loader, unit, ErrorOf(draw.outcome));
    NativeAd::Content content{unit, draw.network, simulation().revenue, creative_, icon_, adChoices_, image_};
    auto ad = std::make_shared<NativeAd>(std::move(content), loader, recorder_);
    // The list keeps a weak pointer. The local one holds the advert through the event below; if no
    // subscriber stores its own copy, the advert expires afterwards and liveAds drops the entry.
    ads_.push_back(ad);
    Json data = Describe(unit);
    data["network"] = ad->network();
    data["headline"] = ad->GetHeadlineText();
    data["icon"] = ad->GetIconTexture() != nullptr;
    data["ad_choices"] = ad->GetAdChoicesLogoTexture() != nullptr;
    data["image"] = ad->GetImageTexture() != nullptr;
    Deliver("ad_loaded", data, [&] {
        if (auto l = loader.lock()) l->onNativeAdLoaded.Invoke(ad);
    });
}

// Prunes expired and destroyed adverts first, then locks the rest in the order they were added.
// The returned shared pointers keep those adverts alive while the caller loops, even if a callback
// lets go of its own.
std::vector<std::shared_ptr<NativeAd>> NativeAdNetwork::liveAds() {
    std::erase_if(ads_, [](const std::weak_ptr<NativeAd>& w) {
        auto ad = w.lock();
        return !ad || ad->destroyed();
    });
    std::vector<std::shared_ptr<NativeAd>> live;
    for (const auto& w : ads_)
        if (auto ad = w.lock()) live.push_back(std::move(ad));
    return live;
}

void NativeAdNetwork::WatchImpressions() {
    for (const auto& ad : liveAds()) {
        if (ad->impressionRecorded()) continue;
        // One registered object that is active in the hierarchy is enough; its position relative
        // to the camera is not looked at.
        bool onScreen = false;
        for (const auto& r : ad->registrations())
            if (auto* object = r.object.Get(); object && object->activeInHierarchy()) onScreen = true;
        if (!onScreen) continue;
        // Marked before any callback runs, so an advert counts once however long it stays visible.
        ad->MarkImpressionRecorded();
        auto loader = ad->loader();
        Deliver("ad_impression", Describe(ad->unit()), [&] {
            if (loader) loader->onNativeAdImpression.Invoke();
        });
        // Converts whole currency units to micros: revenue 0.0025 gives 2500. Rounding matters
        // because the floating-point product can land just under the whole number, and a plain
        // cast would then lose one micro.
        const NativeAdValue value{static_cast<int64_t>(std::llround(ad->revenue() * 1e6)), "USD",
                                  NativeAdValue::Precision::Estimated};
        Json paid = Describe(ad->unit());
        paid["network"] = ad->network();
        paid["value_micros"] = value.valueMicros;
        paid["currency"] = value.currencyCode;
        // Payment is raised on the advert itself, so it arrives even when the loader is gone and
        // the impression event above was skipped.
        Deliver("ad_paid", paid, [&] { ad->onPaidEvent.Invoke(value); });
    }
}

// Where colliders overlap, the oldest advert wins, then its earliest registration; drawing order
// plays no part. Objects that are gone, inactive or without an enabled collider are passed over,
// and a miss gives two nulls.
std::pair<std::shared_ptr<NativeAd>, engine::SceneObject*> NativeAdNetwork::HitAt(engine::Vec2 screenPoint) {
    const engine::Vec2 world = engine::View::Of(engine::Camera::main()).ScreenToWorld(screenPoint);
    for (const auto& ad : liveAds())
        for (const auto& r : ad->registrations()) {
            auto* object = r.object.Get();
            if (!object || !object->activeInHierarchy()) continue;
            auto* collider = object->GetComponent<engine::Collider2D>();
            if (collider && collider->isActiveAndEnabled() && collider->OverlapPoint(world))
                return {ad, object};
        }
    return {nullptr, nullptr};
}

// A click needs the release to hit the same advert and the same object as the press. Pressing the
// icon and releasing on the headline of one advert therefore counts as nothing. The press lives in
// members because its release may come in a later frame.
void NativeAdNetwork::WatchTaps() {
    auto& input = engine::InputSystem::Get();
    input.Latch();
    for (const auto& transition : input.transitions()) {
        if (transition.down) {
            // A press that hits nothing stores nulls, which also wipes an earlier press still
            // waiting for its release.
            auto [ad, object] = HitAt(transition.position);
            pressedAd_ = ad;
            pressedObject_ = object;
            continue;
        }
        auto pressed = pressedAd_.lock();
        engine::SceneObject* pressedObject = pressedObject_.Get();
        // Cleared before the checks, so one press yields at most one click, and a release without
        // a press stops at the test below.
        pressedAd_.reset();
        pressedObject_.Reset();
        if (!pressed || !pressedObject || pressed->destroyed()) continue;
        auto [ad, object] = HitAt(transition.position);
        if (ad != pressed || object != pressedObject) continue;
        Json data = Describe(ad->unit());
        // Names the slot under which the hit object was registered; if it is registered twice, the
        // first entry gives the name.
        data["asset"] = [&] {
            for (const auto& r : ad->registrations())
                if (r.object.Get() == object) return NativeAd::ToString(r.slot);
            return "?";
        }();
        auto loader = ad->loader();
        Deliver("ad_clicked", data, [&] {
            if (loader) loader->onNativeAdClicked.Invoke();
        });
    }
}

void NativeAdNetwork::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::FrameStart) {
        timeline_.Tick();
        // Answers run before the impression pass, so an advert whose objects are registered inside
        // its loaded callback can count its impression in this same frame.
        for (auto& job : timeline_.TakeDue()) job();
        WatchImpressions();
    } else if (phase == engine::FramePhase::Input) {
        WatchTaps();
    }
}

}  // namespace platform::admob
