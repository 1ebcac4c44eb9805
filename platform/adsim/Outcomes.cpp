/*
 * Draws results for one network from per-format scripts first and a seeded stream after them. Both
 * public calls take the lock, then use the format's cursors and the one stream shared by all
 * formats. The order of calls is therefore part of a replay: the same seed gives the same session
 * only when loads and displays are asked for in the same order.
 */
#include "platform/adsim/Outcomes.h"

#include <optional>

namespace platform::adsim {
namespace {

// The next scripted entry, or nothing once the script is played out.
template <typename T>
std::optional<T> NextScripted(const std::vector<T>& script, size_t& cursor) {
    if (cursor >= script.size()) return std::nullopt;
    return script[cursor++];
}

}  // namespace

// Only a reference is kept, so the simulation must outlive this object.
Outcomes::Outcomes(const NetworkSimulation& simulation) : simulation_(simulation), rng_(simulation.seed) {}

bool Outcomes::Chance(float rate) {
    // Whole rates never touch the stream, so a script of certainties replays exactly.
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    return rng_.Value() < rate;
}

float Outcomes::Sample(const Latency& latency) {
    // A fixed latency takes nothing from the stream.
    return latency.max > latency.min ? rng_.Range(latency.min, latency.max) : latency.min;
}

LoadDraw Outcomes::NextLoad(AdFormat format) {
    const FormatSimulation& f = simulation_.format(format);
    std::lock_guard lock(mutex_);
    Cursors& c = cursors_[static_cast<size_t>(format)];
    LoadDraw draw;
    if (auto scripted = NextScripted(f.fillScript, c.fill))
        draw.outcome = *scripted;
    else
        draw.outcome = Chance(f.fillRate) ? LoadOutcome::Fill : LoadOutcome::NoFill;
    draw.latency = Sample(f.loadLatency);
    draw.network = f.networks.size() == 1
                       ? f.networks.front()
                       : f.networks[static_cast<size_t>(rng_.Range(0, static_cast<int>(f.networks.size())))];
    return draw;
}

DisplayDraw Outcomes::NextDisplay(AdFormat format) {
    const FormatSimulation& f = simulation_.format(format);
    std::lock_guard lock(mutex_);
    Cursors& c = cursors_[static_cast<size_t>(format)];
    DisplayDraw draw;
    // The rate is drawn only once the script is played out.
    auto scriptedOrChance = [this](const std::vector<bool>& script, size_t& cursor, float rate) {
        auto scripted = NextScripted(script, cursor);
        return scripted ? *scripted : Chance(rate);
    };
    // Failure, latency and click are drawn in this order; swapping them would change what a seed
    // replays.
    draw.fails = scriptedOrChance(f.displayFailScript, c.display, f.displayFailRate);
    draw.latency = Sample(f.displayLatency);
    // A failed display leaves the click script where it is: with displays "fail", "ok" and one
    // scripted click, the second display gets the click.
    if (!draw.fails) draw.clicked = scriptedOrChance(f.clickScript, c.click, f.clickRate);
    return draw;
}

}  // namespace platform::adsim
