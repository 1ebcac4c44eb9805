/*
 * Builds the script from the JSON file, starting from the struct's defaults and replacing them
 * entry by entry. The entries are judged separately, so a bad one costs a warning and leaves the
 * others in force. Names are matched against tables that pair a text with its enum value, and a
 * last pass over the file warns about keys that Load does not know.
 */
#include "platform/analytics/AnalyticsSimulation.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/common/DataFile.h"

namespace platform::analytics {
namespace {

using Json = nlohmann::ordered_json;

void Reject(std::string_view key, std::string_view why) {
    engine::Log::Warning("{}: '{}' {}; its default is kept", AnalyticsSimulation::kFileName, key, why);
}

// An absent key returns silently and a refused one warns; in both cases out is untouched. Zero is
// accepted.
void ReadSeconds(const Json& file, const char* key, float& out) {
    if (!file.contains(key)) return;
    const Json& v = file[key];
    if (!v.is_number() || v.get<double>() < 0) return Reject(key, "must be a number of seconds, 0 or more");
    out = v.get<float>();
}

// Matching is exact, case included: "throttled" selects Fetch::Throttled, while "Throttled" or a
// number falls through to the warning that lists the accepted names.
template <typename E, size_t N>
void ReadName(const Json& file, const char* key, const std::array<std::pair<const char*, E>, N>& names,
              E& out) {
    if (!file.contains(key)) return;
    const Json& v = file[key];
    if (v.is_string())
        for (const auto& [name, value] : names)
            if (v.get<std::string>() == name) {
                out = value;
                return;
            }
    std::string all;
    for (const auto& [name, value] : names) all += (all.empty() ? "" : ", ") + std::string(name);
    Reject(key, "must be one of " + all);
}

constexpr std::array<std::pair<const char*, AnalyticsSimulation::Fetch>, 5> kFetchNames{{
    {"success", AnalyticsSimulation::Fetch::Success},
    {"failure", AnalyticsSimulation::Fetch::Failure},
    {"throttled", AnalyticsSimulation::Fetch::Throttled},
    {"pending", AnalyticsSimulation::Fetch::Pending},
    {"cancelled", AnalyticsSimulation::Fetch::Cancelled},
}};

// Takes the names from ToString, so the file accepts the same words that the log writes. The loop
// relies on the enum running from 0 to 7 without gaps; a new status needs both the array size and
// the loop bound raised. The pointers from data() are later read as C strings, so ToString must
// return null-terminated text that outlives the table.
std::array<std::pair<const char*, DependencyStatus>, 8> DependencyNames() {
    std::array<std::pair<const char*, DependencyStatus>, 8> names{};
    for (int i = 0; i < 8; ++i) {
        auto status = static_cast<DependencyStatus>(i);
        names[i] = {ToString(status).data(), status};
    }
    return names;
}

}  // namespace

AnalyticsSimulation AnalyticsSimulation::Load() {
    AnalyticsSimulation sim;
    auto file = DataFile::ReadObject(kFileName);
    // Without a readable object the defaults stand as the whole script.
    if (!file) return sim;

    ReadName(*file, "dependency", DependencyNames(), sim.dependency);
    ReadSeconds(*file, "dependency_latency_s", sim.dependencyLatency);
    ReadName(*file, "fetch", kFetchNames, sim.fetch);
    ReadSeconds(*file, "fetch_latency_s", sim.fetchLatency);
    ReadSeconds(*file, "throttle_s", sim.throttleSeconds);
    if (file->contains("log_event_throws")) {
        if ((*file)["log_event_throws"].is_boolean())
            sim.logEventThrows = (*file)["log_event_throws"].get<bool>();
        else
            Reject("log_event_throws", "must be true or false");
    }
    if (file->contains("values")) {
        const Json& values = (*file)["values"];
        if (!values.is_object()) {
            Reject("values", "must be an object of key to text");
        } else {
            // Keys are taken as they are, with no list of known ones. A null, list or object is
            // refused for its own key alone, which then stays out of the map while the rest still
            // load.
            for (const auto& [key, v] : values.items()) {
                // A server keeps text; numbers and booleans written bare are taken as their text.
                if (v.is_string())
                    sim.values[key] = v.get<std::string>();
                else if (v.is_boolean())
                    sim.values[key] = v.get<bool>() ? "true" : "false";
                else if (v.is_number_integer())
                    sim.values[key] = fmt::format("{}", v.get<int64_t>());
                else if (v.is_number())
                    sim.values[key] = fmt::format("{}", v.get<double>());
                else
                    Reject("values." + key, "must be text, a number or a boolean");
            }
        }
    }
    for (const auto& [key, v] : file->items()) {
        // Has to name every key read above; one left out would be reported as ignored although it
        // had taken effect.
        static constexpr std::array kKnown{"dependency",      "dependency_latency_s", "fetch",
                                           "fetch_latency_s", "throttle_s",           "values",
                                           "log_event_throws"};
        if (std::find(kKnown.begin(), kKnown.end(), key) == kKnown.end())
            engine::Log::Warning("{}: unknown entry '{}' is ignored", kFileName, key);
    }
    return sim;
}

}  // namespace platform::analytics
