/*
 * Turns the simulation file into the conversions that the attribution client replays after Start.
 * Load begins with the built-in script and replaces its conversion only when the file has a
 * "conversions" entry. List entries are checked one at a time, so a bad one is dropped with a
 * warning and the rest keep their order.
 */
#include "platform/attribution/AttributionSimulation.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "platform/common/DataFile.h"

namespace platform::attribution {
namespace {

using Callback = AttributionSimulation::Callback;
// The callbacks a file may name. A new enum value must be added here as well as in ToString, or
// Load rejects its name as unknown.
constexpr std::array kCallbacks{Callback::ConversionDataSuccess, Callback::ConversionDataFail,
                                Callback::AppOpenAttribution, Callback::AppOpenAttributionFailure};

// `index` is the zero-based position in the file's list, counting skipped entries.
void Reject(size_t index, const char* why) {
    engine::Log::Warning("{}: conversion {} {}; it is skipped", AttributionSimulation::kFileName, index, why);
}

}  // namespace

// These names serve twice: Load matches them against the file, and the client writes them into its
// delivery records.
const char* ToString(Callback callback) {
    switch (callback) {
        case Callback::ConversionDataSuccess:
            return "onConversionDataSuccess";
        case Callback::ConversionDataFail:
            return "onConversionDataFail";
        case Callback::AppOpenAttribution:
            return "onAppOpenAttribution";
        case Callback::AppOpenAttributionFailure:
            return "onAppOpenAttributionFailure";
    }
    return "?";
}

AttributionSimulation AttributionSimulation::Load() {
    AttributionSimulation sim;
    auto file = DataFile::ReadObject(kFileName);
    if (!file) return sim;
    if (file->contains("attribution_id")) {
        if ((*file)["attribution_id"].is_string())
            sim.attributionId = (*file)["attribution_id"].get<std::string>();
        else
            engine::Log::Warning("{}: 'attribution_id' must be text; one is made instead", kFileName);
    }
    if (!file->contains("conversions")) return sim;
    // From here the built-in conversion is gone. An empty list, or a value that isn't a list,
    // therefore means no deliveries at all, unlike a file without the entry.
    sim.conversions.clear();
    const auto& list = (*file)["conversions"];
    if (!list.is_array()) {
        engine::Log::Warning("{}: 'conversions' must be a list; none is delivered", kFileName);
        return sim;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        if (!entry.is_object() || !entry.contains("callback") || !entry["callback"].is_string()) {
            Reject(i, "needs a \"callback\" name");
            continue;
        }
        Conversion conversion;
        auto name = entry["callback"].get<std::string>();
        auto known = std::find_if(kCallbacks.begin(), kCallbacks.end(),
                                  [&](Callback c) { return name == ToString(c); });
        if (known == kCallbacks.end()) {
            Reject(i, "names an unknown callback");
            continue;
        }
        conversion.callback = *known;
        if (entry.contains("text")) {
            // A payload may be written as JSON; the callback gets its text, as from the service.
            conversion.text =
                entry["text"].is_string() ? entry["text"].get<std::string>() : entry["text"].dump();
        }
        if (entry.contains("delay_s")) {
            // The type is tested first because get<double> throws on a non-number. Zero is
            // accepted; -1 or "2" drops the whole entry.
            if (!entry["delay_s"].is_number() || entry["delay_s"].get<double>() < 0) {
                Reject(i, "has a bad \"delay_s\" (seconds, 0 or more)");
                continue;
            }
            conversion.delaySeconds = entry["delay_s"].get<float>();
        }
        sim.conversions.push_back(std::move(conversion));
    }
    return sim;
}

}  // namespace platform::attribution
