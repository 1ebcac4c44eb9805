#pragma once
// The dice of a simulated network: what the next load, display and click of a format come out as,
// from the scripts of its NetworkSimulation (played in order) and then its seeded rates. One private
// random stream, so the game's own stream is never disturbed and a seed replays a session. Safe from
// any thread.

#include <array>
#include <mutex>
#include <string>

#include "engine/core/Random.h"
#include "platform/adsim/NetworkSimulation.h"

namespace platform::adsim {

struct LoadDraw {
    LoadOutcome outcome = LoadOutcome::Fill;
    float latency = 0;
    std::string network;
};

struct DisplayDraw {
    bool fails = false;
    float latency = 0;
    bool clicked = false;
};

class Outcomes {
  public:
    explicit Outcomes(const NetworkSimulation& simulation);

    LoadDraw NextLoad(AdFormat format);
    DisplayDraw NextDisplay(AdFormat format);

  private:
    struct Cursors {
        size_t fill = 0, display = 0, click = 0;
    };
    bool Chance(float rate);
    float Sample(const Latency& latency);

    const NetworkSimulation& simulation_;
    std::mutex mutex_;
    engine::Rng rng_;
    std::array<Cursors, kAllFormats.size()> cursors_{};
};

}  // namespace platform::adsim
