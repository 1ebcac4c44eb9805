/*
 * Builds a network's settings in two layers: Defaults fills in every format for headless or
 * window, then Load overwrites what the file's section states. Each reader call gets the current
 * value as its target, so an absent key leaves the default standing. The parse helpers turn one
 * JSON entry into a script item, with nothing for one they don't accept. Entries that belong to
 * other readers are marked with Ignore before Finish, so that the report of unknown entries leaves
 * them out.
 */
#include "platform/adsim/NetworkSimulation.h"

#include <algorithm>
#include <optional>

namespace platform::adsim {
namespace {

using Json = nlohmann::ordered_json;

// Every top-level entry some stand-in reads.
constexpr std::array kTopLevel{"mode",    "consent",       "mediation", "admob",
                               "network", "notifications", "android"};

double DefaultRevenue(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return 0.01;
        case AdFormat::Rewarded:
            return 0.02;
        case AdFormat::Banner:
            return 0.0005;
        case AdFormat::Mrec:
            return 0.001;
        case AdFormat::AppOpen:
            return 0.008;
        case AdFormat::Native:
            return 0.002;
    }
    return 0;
}

// Entries that are not strings match none of these comparisons either and come back empty.
std::optional<LoadOutcome> ParseOutcome(const Json& v) {
    if (v == "fill") return LoadOutcome::Fill;
    if (v == "no_fill") return LoadOutcome::NoFill;
    if (v == "network_error") return LoadOutcome::NetworkError;
    if (v == "timeout") return LoadOutcome::Timeout;
    if (v == "neither") return LoadOutcome::Neither;
    return std::nullopt;
}

// The script is stored as failures, so "ok" becomes false and "fail" becomes true.
std::optional<bool> ParseDisplay(const Json& v) {
    if (v == "ok") return false;
    if (v == "fail") return true;
    return std::nullopt;
}

std::optional<bool> ParseFlag(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

// The limit counts bytes, so a name in a non-Latin script reaches 100 with fewer characters.
std::optional<std::string> ParseName(const Json& v) {
    if (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>().size() <= 100)
        return v.get<std::string>();
    return std::nullopt;
}

void ReadFormat(SimulationReader& in, FormatSimulation& f, AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    in.Rate("fill_rate", f.fillRate);
    in.List<LoadOutcome>("fill_script",
                         "\"fill\", \"no_fill\", \"network_error\", \"timeout\" or \"neither\"", ParseOutcome,
                         f.fillScript);
    in.Latency("load_latency_s", f.loadLatency);
    in.Latency("display_latency_s", f.displayLatency);
    in.Rate("display_fail_rate", f.displayFailRate);
    in.List<bool>("display_script", "\"ok\" or \"fail\"", ParseDisplay, f.displayFailScript);
    in.Seconds("duration_s", f.duration);
    in.Seconds("closable_after_s", f.closableAfter);
    in.Rate("click_rate", f.clickRate);
    in.List<bool>("click_script", "true or false", ParseFlag, f.clickScript);
    in.Seconds("click_at_s", f.clickAt);
    in.Number("revenue", f.revenue, 0);
    // Read into a list of its own, so that an empty result keeps the default names:
    // Outcomes::NextLoad picks one name per load from this list.
    std::vector<std::string> networks;
    in.List<std::string>("networks", "network names (1 to 100 bytes)", ParseName, networks);
    if (!networks.empty()) f.networks = std::move(networks);
    if (rewarded) {
        int timing = static_cast<int>(f.reward);
        // The position in this list is cast to RewardTiming, so its order must match the enum: 0
        // is BeforeClose, 1 is AfterClose.
        in.Choice("reward", {"before_close", "after_close"}, timing);
        f.reward = static_cast<RewardTiming>(timing);
        in.Text("reward_label", f.rewardLabel);
        double amount = f.rewardAmount;
        in.Number("reward_amount", amount, 0);
        // Capped before the cast because a larger double may not fit an int: 5e9 becomes
        // 1000000000, and 2.7 becomes 2.
        f.rewardAmount = static_cast<int>(std::min(amount, 1e9));
    }
    // A native advert's texts and pictures are the native loader's to read.
    if (format == AdFormat::Native) in.Ignore("creative");
    if (format == AdFormat::Banner || format == AdFormat::Mrec)
        in.Seconds("leave_app_on_click_s", f.clickAway);
    in.Finish();
}

}  // namespace

// Only the window branches set rates and latencies; headless keeps the initialisers of the
// structs.
NetworkSimulation NetworkSimulation::Defaults(bool windowed, const std::vector<std::string>& networks) {
    NetworkSimulation sim;
    sim.windowed = windowed;
    if (windowed) sim.initLatency = {0.3f, 0.3f};
    for (AdFormat f : kAllFormats) {
        FormatSimulation& format = sim.format(f);
        format.revenue = DefaultRevenue(f);
        format.networks = networks;
        if (windowed) {
            format.fillRate = 0.9f;
            format.loadLatency = {0.5f, 1.5f};
            format.displayLatency = {0.2f, 0.2f};
        }
    }
    return sim;
}

NetworkSimulation NetworkSimulation::Load(const SimulationFile& file, const char* section,
                                          const Reading& reading) {
    // The window decision comes first because it selects the defaults that the section then
    // overrides.
    NetworkSimulation sim = Defaults(file.Windowed(), reading.networks);
    SimulationReader top(file.root, "");
    for (const char* key : kTopLevel)
        if (std::string_view(key) != section) top.Ignore(key);
    if (auto network = top.Section(section)) {
        network->Seed("seed", sim.seed);
        int init = sim.initNever ? 1 : 0;
        network->Choice("init", {"ok", "never"}, init);
        sim.initNever = init == 1;
        network->Latency("init_latency_s", sim.initLatency);
        auto own = [&](std::string_view key) {
            return std::find(reading.ownKeys.begin(), reading.ownKeys.end(), key) != reading.ownKeys.end();
        };
        for (const auto& key : reading.ownKeys) network->Ignore(key.c_str());
        for (AdFormat f : kAllFormats) {
            const std::string name(ToString(f));
            // A format the network reads itself stays at its defaults here.
            if (own(name)) continue;
            if (auto format = network->Section(name.c_str())) ReadFormat(*format, sim.format(f), f);
        }
        // Comes after the loop, since every format section must be opened or ignored before
        // unknown entries are reported.
        if (reading.reportUnknown) network->Finish();
    }
    if (reading.reportTopLevel) top.Finish();
    return sim;
}

}  // namespace platform::adsim
