/*
 * Plays the part of an attribution service: it records what the game reports and replays scripted
 * conversions to one receiver. Init stores the receiver, then Start fixes the attribution id and
 * queues the conversions on the worker, where Deliver passes them on. Two mutexes keep the id and
 * the receiver apart, so reading the id doesn't wait for a running callback. Events and revenue
 * are accepted before Start and carry the started flag as it was at that moment.
 */
#include "platform/attribution/AttributionClient.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "platform/common/Delivery.h"
#include "platform/common/Utf8.h"

namespace platform::attribution {
namespace {

using Json = nlohmann::ordered_json;

// Every text the game hands over is repaired here, at the edge: the records are JSON, which cannot
// hold invalid UTF-8, and a call must never throw back at the game.
std::string Clean(const std::string& text) {
    return Utf8::Repaired(text);
}

// Writes pairs as two-element arrays, [["a","1"],["a","2"]], instead of an object, so order and
// repeated keys survive. No values give an empty list.
Json ToJson(const OrderedValues& values) {
    Json list = Json::array();
    for (const auto& [key, value] : values) list.push_back({Clean(key), Clean(value)});
    return list;
}

}  // namespace

AttributionClient& AttributionClient::Current() {
    return engine::Engine::Current().GetSystem<AttributionClient>();
}

AttributionClient::AttributionClient()
    : simulation_(AttributionSimulation::Load()), recorder_("attribution", kLogFileName) {}

AttributionClient::~AttributionClient() = default;

void AttributionClient::SetIsDebug(bool debug) {
    recorder_.Add("set_debug", {{"debug", debug}});
}

void AttributionClient::Init(const std::string& devKey, const std::string& appId,
                             ConversionReceiver* receiver) {
    {
        // Shared with Deliver, so replacing the receiver waits for a callback that is still
        // running.
        std::lock_guard lock(receiverMutex_);
        receiver_ = receiver;
    }
    recorder_.Add("init", {{"dev_key_present", !devKey.empty()},
                           {"app_id_present", !appId.empty()},
                           {"receiver", receiver != nullptr}});
}

void AttributionClient::Start() {
    // The exchange lets exactly one caller through, even when threads race; a repeated Start is
    // recorded but neither makes an id nor queues the conversions again.
    if (started_.exchange(true)) {
        recorder_.Add("start", {{"again", true}});
        return;
    }
    {
        // The id is set before the conversions are queued, so a callback can already read it. A
        // scripted id wins and isn't written to the preference store.
        std::lock_guard lock(idMutex_);
        attributionId_ = simulation_.attributionId.empty() ? MakeAttributionId() : simulation_.attributionId;
    }
    recorder_.Add("start");
    // Each job holds its own copy of the conversion, and its delay counts from Start, not from the
    // previous delivery.
    for (const auto& conversion : simulation_.conversions)
        Delivery::OnWorker(conversion.delaySeconds, worker_, [this, conversion] { Deliver(conversion); });
}

std::string AttributionClient::MakeAttributionId() const {
    auto& prefs = engine::PreferenceStore::Main();
    std::string id = prefs.GetString(kIdPreferenceKey);
    // An id kept by an earlier run is returned unchanged, which keeps the install's identity
    // stable.
    if (!id.empty()) return id;
    // The service's form: install time in milliseconds, a dash, nineteen digits. A private stream,
    // so the game's random sequence does not depend on whether attribution started.
    const auto now = engine::Clock::Now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    engine::Rng rng(static_cast<uint64_t>(now.time_since_epoch().count()));
    id = fmt::format("{}-", ms);
    // The first digit is drawn from 1 upwards so the number has no leading zero; the loop adds
    // eighteen more, making nineteen.
    id += std::to_string(rng.Range(1, 10));
    for (int i = 1; i < 19; ++i) id += std::to_string(rng.Range(0, 10));
    prefs.SetString(kIdPreferenceKey, id);
    return id;
}

std::string AttributionClient::GetAttributionId() {
    std::string id;
    {
        // Copies the id under the lock and records it after release, so the lock isn't held while
        // recording.
        std::lock_guard lock(idMutex_);
        id = attributionId_;
    }
    recorder_.Add("get_attribution_id", {{"id", id}});
    return id;
}

// The record tells a null map from an empty one: null gives "values": null, while an empty map
// gives an empty list.
void AttributionClient::SendEvent(const std::string& name, const std::map<std::string, std::string>* values) {
    Json record = {{"name", Clean(name)}, {"values", nullptr}, {"started", started_.load()}};
    if (values) {
        record["values"] = Json::array();
        for (const auto& [key, value] : *values) record["values"].push_back({Clean(key), Clean(value)});
    }
    recorder_.Add("event", std::move(record));
}

// The network is recorded both as code and as name, for example 3 with "ApplovinMax"; a code
// outside the enum keeps its number and gets "?".
void AttributionClient::LogAdRevenue(const RevenueData& revenue, const OrderedValues& additionalParameters) {
    recorder_.Add("revenue", {{"monetization_network", Clean(revenue.monetizationNetwork)},
                              {"mediation_network", static_cast<int>(revenue.mediationNetwork)},
                              {"mediation_network_name", ToString(revenue.mediationNetwork)},
                              {"currency", Clean(revenue.currencyIso)},
                              {"revenue", revenue.revenue},
                              {"additional", ToJson(additionalParameters)},
                              {"started", started_.load()}});
}

void AttributionClient::Log(const std::string& tag, const std::string& text) {
    const std::string cleanTag = Clean(tag), cleanText = Clean(text);
    engine::Log::Info("AppsFlyer {}: {}", cleanTag, cleanText);
    recorder_.Add("log", {{"tag", cleanTag}, {"text", cleanText}});
}

// Strings are taken without their quotes and other values as JSON text:
// {"a":"x","n":2,"o":{"b":1}} gives a = x, n = 2 and o = {"b":1}. A null value becomes the text
// "null".
std::optional<std::map<std::string, std::string>> AttributionClient::ParseCallbackText(
    const std::string& text) {
    auto json = engine::JsonText::Parse<Json>(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : json.items())
        map[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return map;
}

void AttributionClient::ForgetReceiver(ConversionReceiver* receiver) {
    std::lock_guard lock(receiverMutex_);
    // Clears only a match, so an old receiver going away can't remove a newer one set by Init.
    if (receiver_ == receiver) receiver_ = nullptr;
}

void AttributionClient::Deliver(const AttributionSimulation::Conversion& conversion) {
    // Held until the callback returns. The mutex isn't recursive, so a callback must not call Init
    // or ForgetReceiver itself.
    std::lock_guard lock(receiverMutex_);
    // Recorded before the callback runs and also when there is no receiver; "delivered" tells the
    // two apart.
    recorder_.Add("conversion", {{"callback", ToString(conversion.callback)},
                                 {"text", conversion.text},
                                 {"delivered", receiver_ != nullptr}});
    if (!receiver_) return;
    using Callback = AttributionSimulation::Callback;
    switch (conversion.callback) {
        case Callback::ConversionDataSuccess:
            receiver_->onConversionDataSuccess(conversion.text);
            break;
        case Callback::ConversionDataFail:
            receiver_->onConversionDataFail(conversion.text);
            break;
        case Callback::AppOpenAttribution:
            receiver_->onAppOpenAttribution(conversion.text);
            break;
        case Callback::AppOpenAttributionFailure:
            receiver_->onAppOpenAttributionFailure(conversion.text);
            break;
    }
}

}  // namespace platform::attribution
