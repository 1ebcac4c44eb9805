/*
 * Turns the "network" section of the simulation file into a starting source and a time-ordered
 * list of changes, which Reachability then plays back. Names and Source values convert through one
 * table, shared by the section's fields and by the play action's argument.
 */
#include "platform/network/NetworkSimulation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/adsim/SimulationReader.h"

namespace platform::network {

namespace {
// Indexed by the value of Source, so the order here must follow the enumerators; SourceFromName
// casts the index back.
constexpr std::string_view kNames[] = {"wifi", "carrier", "none", "machine"};
}  // namespace

std::string_view ToString(Source source) {
    return kNames[static_cast<size_t>(source)];
}

std::optional<Source> SourceFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return static_cast<Source>(i);
    return std::nullopt;
}

ReachabilitySimulation ReachabilitySimulation::Load(const adsim::SimulationFile& file) {
    ReachabilitySimulation sim;
    // Set before the section is looked up, so the windowed default also holds when there is no
    // section.
    if (file.Windowed()) sim.start = Source::Machine;
    adsim::SimulationReader top(file.root, "");
    auto in = top.Section("network");
    if (!in) return sim;
    int start = static_cast<int>(sim.start);
    in->Choice("reachability", {kNames[0], kNames[1], kNames[2], kNames[3]}, start);
    sim.start = static_cast<Source>(start);
    in->List<ReachabilityChange>(
        "timeline", "{\"at_s\": seconds, \"reachability\": name} entries",
        [](const nlohmann::ordered_json& entry) -> std::optional<ReachabilityChange> {
            if (!entry.is_object() || entry.size() != 2 || !entry.contains("at_s") ||
                !entry.contains("reachability") || !entry["at_s"].is_number())
                return std::nullopt;
            const double at = entry["at_s"].get<double>();
            const auto& name = entry["reachability"];
            auto source = name.is_string() ? SourceFromName(name.get<std::string>()) : std::nullopt;
            if (!std::isfinite(at) || at < 0 || !source) return std::nullopt;
            return ReachabilityChange{at, *source};
        },
        sim.timeline);
    // Stable, so of two changes at the same second the one later in the file is applied last and
    // wins.
    std::stable_sort(sim.timeline.begin(), sim.timeline.end(),
                     [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; });
    in->Finish();
    return sim;
}

}  // namespace platform::network
