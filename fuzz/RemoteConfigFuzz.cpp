// remote_config.json, the analytics stand-in's script: its entries, and every server value read as
// each type the game asks for.

#include <cstdint>

#include "FuzzSupport.h"
#include "platform/analytics/AnalyticsSimulation.h"
#include "platform/analytics/ConfigValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::analytics;
    const fuzz::Environment& folder = fuzz::Environment::Get();
    folder.Write(AnalyticsSimulation::kFileName, data, size);
    const AnalyticsSimulation sim = AnalyticsSimulation::Load();
    for (const auto& [key, text] : sim.values) {
        const ConfigValue value(ValueSource::Remote, text);
        // A text that is no number or boolean throws, as the real client's typed reads do.
        try {
            value.AsDouble();
        } catch (const AnalyticsError&) {
        }
        try {
            value.AsBool();
        } catch (const AnalyticsError&) {
        }
    }
    folder.Clear();
    return 0;
}
