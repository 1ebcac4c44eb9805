// prefs.json: the preference store opens it, the values are read as each type, one is written, and
// the file a next launch reads holds the same keys.

#include <cstdint>

#include "FuzzSupport.h"
#include "engine/store/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Environment& folder = fuzz::Environment::Get();
    const std::string path = folder.Write("prefs.json", data, size);
    {
        engine::PreferenceStore prefs(path);
        for (const char* key : {"AttributionId", "ftue_step", "music", "k"}) {
            prefs.GetInt(key, 0);
            prefs.GetFloat(key, 0);
            prefs.GetString(key, "");
        }
        const std::string id = prefs.GetString("AttributionId", "");
        prefs.SetInt("k", 1);
        const engine::PreferenceStore next(path);
        if (next.GetInt("k", 0) != 1) fuzz::Fail("a written preference did not reach the file");
        if (next.GetString("AttributionId", "") != id) fuzz::Fail("a preference was lost by the write");
    }
    folder.Clear();
    return 0;
}
