#pragma once
// The attribution account's settings, kept out of the program: `attribution_settings.json` in the
// data folder (platform/README.md). The developer key and app id are secrets of the build: nothing
// logs or records them. A missing file gives empty settings (logged once).

#include <string>

namespace platform::attribution {

struct AttributionSettings {
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;
    bool getConversionData = true;

    static constexpr const char* kFileName = "attribution_settings.json";
    static AttributionSettings Load();
};

}  // namespace platform::attribution
