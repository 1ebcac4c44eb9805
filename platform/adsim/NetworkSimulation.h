#pragma once
// What a simulated advert network does, per format: its fill (a scripted list of outcomes played in
// order, then a seeded rate), how long loads and displays take, whether a display fails, how long a
// full-screen advert stays and when it may be closed, when the reward comes, clicks, the revenue of
// an impression and which network served it. Read from one section of the simulation file
// (SimulationFile); the defaults depend on where the game runs: headless, every load fills and every
// callback comes one frame later; in a window, 90 % of loads fill and a load takes about a second.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/adsim/AdFormat.h"
#include "platform/adsim/SimulationFile.h"
#include "platform/adsim/SimulationReader.h"

namespace platform::adsim {

// `Neither`: the load answers with neither an advert nor an error (the second network can; the
// mediation SDK reads it as no fill).
enum class LoadOutcome { Fill, NoFill, NetworkError, Timeout, Neither };
enum class RewardTiming { BeforeClose, AfterClose };

struct FormatSimulation {
    float fillRate = 1;
    std::vector<LoadOutcome> fillScript;  // one per load, then fillRate decides
    Latency loadLatency{};
    Latency displayLatency{};
    float displayFailRate = 0;
    std::vector<bool> displayFailScript;  // one per show (true: it fails), then displayFailRate
    float duration = 5;                   // seconds a full-screen advert stays; it closes by itself headless
    float closableAfter = 2;              // seconds until the close button shows (window)
    float clickRate = 0;
    std::vector<bool> clickScript;  // one per display, then clickRate
    float clickAt = 1;              // seconds into the display
    double revenue = 0.01;          // USD per impression
    std::vector<std::string> networks{"SimNetA", "SimNetB"};
    RewardTiming reward = RewardTiming::BeforeClose;
    std::string rewardLabel = "reward";
    int rewardAmount = 1;
    float clickAway = 1;  // banner and MREC: host seconds the app is in the background after a click
};

struct NetworkSimulation {
    bool windowed = false;
    uint64_t seed = 1;
    bool initNever = false;  // the SDK never reports that it has initialised
    Latency initLatency{};
    std::array<FormatSimulation, kAllFormats.size()> formats{};

    const FormatSimulation& format(AdFormat f) const { return formats[static_cast<size_t>(f)]; }
    FormatSimulation& format(AdFormat f) { return formats[static_cast<size_t>(f)]; }

    static NetworkSimulation Defaults(bool windowed,
                                      const std::vector<std::string>& networks = {"SimNetA", "SimNetB"});
    // How one network reads its section.
    struct Reading {
        bool reportTopLevel = false;       // also warn about unknown top-level entries
        bool reportUnknown = true;         // warn about unknown entries of the section
        std::vector<std::string> ownKeys;  // entries the network reads itself (a format name included)
        std::vector<std::string> networks{"SimNetA", "SimNetB"};  // the default serving networks
    };
    // The network under `section` ("mediation") of `file`.
    static NetworkSimulation Load(const SimulationFile& file, const char* section, const Reading& reading);
};

}  // namespace platform::adsim
