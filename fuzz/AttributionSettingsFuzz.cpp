// attribution_settings.json, the attribution account's settings.

#include <cstdint>

#include "FuzzSupport.h"
#include "platform/attribution/AttributionSettings.h"

// Writes the input as the settings file, loads it with the result discarded, then empties the
// folder so no file reaches the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::attribution::AttributionSettings;
    const fuzz::Environment& folder = fuzz::Environment::Get();
    folder.Write(AttributionSettings::kFileName, data, size);
    AttributionSettings::Load();
    folder.Clear();
    return 0;
}
