#pragma once
// The script of the attribution stand-in: `attribution_sim.json` in the data folder
// (platform/README.md). Without a file, or without a "conversions" list in it, the client delivers
// one organic install 0.5 s after it starts. A bad entry is logged and skipped.

#include <string>
#include <vector>

namespace platform::attribution {

struct AttributionSimulation {
    enum class Callback {
        ConversionDataSuccess,
        ConversionDataFail,
        AppOpenAttribution,
        AppOpenAttributionFailure
    };
    struct Conversion {
        Callback callback = Callback::ConversionDataSuccess;
        std::string text;
        float delaySeconds = 0;  // unscaled seconds after Start
    };

    std::string attributionId;  // empty: made once and kept in the preference store
    std::vector<Conversion> conversions{
        {Callback::ConversionDataSuccess, R"({"af_status":"Organic","is_first_launch":"true"})", 0.5f}};

    static constexpr const char* kFileName = "attribution_sim.json";
    static AttributionSimulation Load();
};

const char* ToString(AttributionSimulation::Callback callback);

}  // namespace platform::attribution
