// attribution_sim.json, the attribution stand-in's script, and each scripted callback's text as the
// game's receiver parses it.

#include <cstdint>

#include "FuzzSupport.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/attribution/AttributionSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::attribution;
    const fuzz::Environment& folder = fuzz::Environment::Get();
    folder.Write(AttributionSimulation::kFileName, data, size);
    const AttributionSimulation sim = AttributionSimulation::Load();
    for (const auto& conversion : sim.conversions) AttributionClient::ParseCallbackText(conversion.text);
    folder.Clear();
    return 0;
}
