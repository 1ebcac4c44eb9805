#pragma once
// `ads_simulation.json` in the data folder: the script shared by the advert network stand-ins and the
// consent stand-in (platform/README.md describes it). Read with bounds, since it comes from outside:
// a file larger than kMaxBytes, nested deeper than kMaxDepth, not JSON or not an object is ignored
// with one warning, and every stand-in then keeps its built-in behaviour.

#include <cstddef>
#include <optional>

#include <nlohmann/json.hpp>

namespace platform::adsim {

struct SimulationFile {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // From "mode": "window" or "headless"; unset when the file does not say (or says it badly).
    std::optional<bool> windowed;

    static constexpr const char* kFileName = "ads_simulation.json";
    static constexpr size_t kMaxBytes = 64 * 1024;
    static constexpr int kMaxDepth = 6;

    // `reportTopLevel`: warn about a bad "mode" (one stand-in does, so it is said once).
    static SimulationFile Read(bool reportTopLevel);
    // The window's defaults apply: the file's "mode", else whether the engine draws every frame (main
    // thread only; elsewhere, and without an engine, the headless defaults).
    bool Windowed() const;
};

}  // namespace platform::adsim
