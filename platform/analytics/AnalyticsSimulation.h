#pragma once
// The script of the analytics and remote-config stand-in: `remote_config.json` in the data folder,
// read once when the stand-in starts (platform/README.md describes the file). The "server" values
// are text, as a remote-config server keeps them. A missing file means: dependencies available, a
// successful fetch, and a server with no values. A bad entry is logged and its default kept.

#include <map>
#include <string>

#include "platform/analytics/AnalyticsTypes.h"

namespace platform::analytics {

struct AnalyticsSimulation {
    enum class Fetch { Success, Failure, Throttled, Pending, Cancelled };

    DependencyStatus dependency = DependencyStatus::Available;
    float dependencyLatency = 0.1f;  // unscaled seconds
    Fetch fetch = Fetch::Success;
    float fetchLatency = 0.3f;     // unscaled seconds
    float throttleSeconds = 3600;  // a throttled fetch may be retried this long after it
    std::map<std::string, std::string> values;
    bool logEventThrows = false;

    static constexpr const char* kFileName = "remote_config.json";
    static AnalyticsSimulation Load();
};

}  // namespace platform::analytics
