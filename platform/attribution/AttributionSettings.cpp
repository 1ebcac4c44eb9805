/*
 * Fills the attribution settings from a JSON file, field by field. Each field is independent: one
 * that is missing or of the wrong type keeps its default while the others still load.
 */
#include "platform/attribution/AttributionSettings.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "platform/common/DataFile.h"

namespace platform::attribution {
namespace {

// T must be bool or std::string, since anything not bool is checked as a string. On a mismatch
// `out` is untouched, so getConversionData, for instance, stays true.
template <typename T>
void Read(const nlohmann::ordered_json& file, const char* key, T& out) {
    // Must come before the lookup: indexing a const JSON object with a missing key is undefined.
    if (!file.contains(key)) return;
    const auto& v = file[key];
    const bool fits = std::is_same_v<T, bool> ? v.is_boolean() : v.is_string();
    if (!fits) {
        // The value itself is never written out: it may be the key.
        engine::Log::Warning("{}: '{}' has the wrong type; it is left empty", AttributionSettings::kFileName,
                             key);
        return;
    }
    out = v.get<T>();
}

}  // namespace

AttributionSettings AttributionSettings::Load() {
    AttributionSettings settings;
    auto file = DataFile::ReadObject(kFileName);
    if (!file) {
        engine::Log::Info("No attribution settings ({} in the data folder): the attribution key is empty",
                          kFileName);
        return settings;
    }
    Read(*file, "dev_key", settings.devKey);
    Read(*file, "app_id", settings.appID);
    Read(*file, "uwp_app_id", settings.UWPAppID);
    Read(*file, "macos_app_id", settings.macOSAppID);
    Read(*file, "is_debug", settings.isDebug);
    Read(*file, "get_conversion_data", settings.getConversionData);
    return settings;
}

}  // namespace platform::attribution
