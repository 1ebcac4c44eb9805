#pragma once
// The reachability stand-in's script: the "network" section of `ads_simulation.json`
// (platform/README.md). `reachability` is where the run starts: "wifi", "carrier", "none", or
// "machine" (ask this computer's network interfaces); headless the default is "wifi", in a window
// "machine". `timeline` changes it at host seconds since the stand-in started:
// [{"at_s": 4, "reachability": "none"}, {"at_s": 6, "reachability": "wifi"}].

#include <optional>
#include <string_view>
#include <vector>

#include "platform/adsim/SimulationFile.h"

namespace platform::network {

enum class Source { Wifi, Carrier, None, Machine };
// "wifi", "carrier", "none", "machine".
std::string_view ToString(Source source);
std::optional<Source> SourceFromName(std::string_view name);

struct ReachabilityChange {
    double atSeconds = 0;
    Source source = Source::Wifi;
};

struct ReachabilitySimulation {
    Source start = Source::Wifi;
    // In time order.
    std::vector<ReachabilityChange> timeline;

    static ReachabilitySimulation Load(const adsim::SimulationFile& file);
};

}  // namespace platform::network
