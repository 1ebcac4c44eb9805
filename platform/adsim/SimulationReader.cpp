/*
 * Copies the entries of one JSON object into typed settings, writing a setting when its entry is
 * present and passes its check, so the caller's defaults survive everything else. The typed reads
 * go through Find, which notes the key as asked for and then looks it up. Section opens a reader
 * on a nested object with a list of asked keys of its own, so Finish has to be called on the
 * parent and on the nested reader separately, after the last read of each. The readers refer to
 * the JSON without copying it, so the parsed document must outlive them.
 */
#include "platform/adsim/SimulationReader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/adsim/SimulationFile.h"

namespace platform::adsim {
namespace {

// Seconds beyond a day are a typo, not a script.
constexpr double kMaxSeconds = 86400;

// The type test comes first because get<double> throws on a value that is not a number or boolean.
// Both ends are included: 0 and 86400 pass, -0.1 and 86401 do not.
bool IsSeconds(const nlohmann::ordered_json& v) {
    return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kMaxSeconds;
}

}  // namespace

SimulationReader::SimulationReader(const nlohmann::ordered_json& object, std::string path)
    : object_(object), path_(std::move(path)) {}

// The root reader has an empty path and yields the bare key; a reader at "mediation.rewarded"
// asked for "fill_rate" yields "mediation.rewarded.fill_rate".
std::string SimulationReader::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void SimulationReader::Reject(const char* key, std::string_view why) const {
    engine::Log::Warning("{}: '{}' {}; its default is kept", SimulationFile::kFileName, PathOf(key), why);
}

// The key is noted even when it is absent. The pointer leads into the document and is null for a
// missing key, which callers treat as "keep the default" without a warning.
const nlohmann::ordered_json* SimulationReader::Find(const char* key) {
    Asked(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

std::optional<SimulationReader> SimulationReader::Section(const char* key) {
    const auto* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) {
        Reject(key, "must be an object");
        return std::nullopt;
    }
    return SimulationReader(*v, PathOf(key));
}

void SimulationReader::Seconds(const char* key, float& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (!IsSeconds(*v)) return Reject(key, "must be a number of seconds from 0 to 86400");
    out = v->get<float>();
}

void SimulationReader::Latency(const char* key, adsim::Latency& out) {
    const auto* v = Find(key);
    if (!v) return;
    // One number fixes both ends, so 1.5 becomes {1.5, 1.5}.
    if (IsSeconds(*v)) {
        out = {v->get<float>(), v->get<float>()};
        return;
    }
    // The size is tested before the elements are indexed, since indexing a const array past its
    // end is undefined. [0.5, 2] passes, while [2, 0.5] is refused for its order.
    if (v->is_array() && v->size() == 2 && IsSeconds((*v)[0]) && IsSeconds((*v)[1]) &&
        (*v)[0].get<double>() <= (*v)[1].get<double>()) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        return;
    }
    Reject(key, "must be seconds, or a list [min, max] of seconds");
}

void SimulationReader::Rate(const char* key, float& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_number() || v->get<double>() < 0 || v->get<double>() > 1)
        return Reject(key, "must be a number from 0 to 1");
    out = v->get<float>();
}

void SimulationReader::Number(const char* key, double& out, double min) {
    const auto* v = Find(key);
    if (!v) return;
    // NaN compares false with everything and would slip past the minimum test alone, hence the
    // explicit check for a finite value.
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < min)
        return Reject(key, "must be a number of " + std::to_string(min) + " or more");
    out = v->get<double>();
}

void SimulationReader::Flag(const char* key, bool& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Reject(key, "must be true or false");
    out = v->get<bool>();
}

void SimulationReader::Text(const char* key, std::string& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_string() || v->get<std::string>().size() > 200)
        return Reject(key, "must be a text of up to 200 bytes");
    out = v->get<std::string>();
}

void SimulationReader::Seed(const char* key, uint64_t& out) {
    const auto* v = Find(key);
    if (!v) return;
    // The JSON library's parser stores whole numbers without a minus sign as unsigned, so 7 passes
    // while -7 and 7.0 are refused.
    if (!v->is_number_unsigned()) return Reject(key, "must be a whole number of 0 or more");
    out = v->get<uint64_t>();
}

void SimulationReader::Choice(const char* key, const std::vector<std::string_view>& names, int& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (v->is_string()) {
        auto found = std::find(names.begin(), names.end(), v->get<std::string>());
        if (found != names.end()) {
            // The position in names is the result: with names "a", "b", "c", the text "b" writes
            // 1. The order of names must therefore match the meaning the caller gives the index.
            out = static_cast<int>(found - names.begin());
            return;
        }
    }
    std::string all;
    for (auto name : names) all += (all.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    Reject(key, "must be one of " + all);
}

void SimulationReader::Finish() const {
    for (const auto& [key, value] : object_.items())
        if (std::find(asked_.begin(), asked_.end(), key) == asked_.end())
            engine::Log::Warning("{}: unknown entry '{}' is ignored", SimulationFile::kFileName, PathOf(key));
}

}  // namespace platform::adsim
