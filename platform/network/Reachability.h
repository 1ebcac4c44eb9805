#pragma once
// Stand-in for the platform's network reachability: at the start of every frame it decides whether
// the network can be reached and hands the answer to engine::Application::SetInternetReachability,
// where the game and the other stand-ins read it. One per engine (an engine system); the app makes it
// before the first scene. The "network" section of `ads_simulation.json` scripts it (headless:
// reachable through Wi-Fi unless the script says otherwise); in the window it asks the machine by
// default, about once a second: reachable while a network interface other than loopback is up and has
// an address. A play script's `action network wifi|carrier|none|machine` switches it from the next
// frame on. Changes are recorded (recorder(), `network.jsonl`). Main thread only.

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "platform/common/Recorder.h"
#include "platform/network/NetworkSimulation.h"

namespace platform::network {

class Reachability : public engine::EngineSystem {
  public:
    static Reachability& Current();

    Reachability();
    // Hands back the reachability found at creation (the value is the whole process's).
    ~Reachability() override;

    // What the machine's interfaces say now (an interface up, not loopback, with an address).
    static bool MachineHasNetwork();
    engine::NetworkReachability current() const { return current_; }
    Recorder& recorder() { return recorder_; }

    void OnPhase(engine::FramePhase phase) override;

    static constexpr const char* kLogFileName = "network.jsonl";
    static constexpr const char* kAction = "network";
    static constexpr double kMachinePollSeconds = 1;

  private:
    engine::NetworkReachability Answer(Source source, double now);

    Recorder recorder_;
    std::optional<ReachabilitySimulation> simulation_;
    double startedAt_ = 0;
    size_t nextChange_ = 0;
    Source source_ = Source::Wifi;
    std::optional<Source> scripted_;
    double lastPoll_ = -1e9;
    bool machineUp_ = true;
    engine::NetworkReachability current_ = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool reported_ = false;
    engine::NetworkReachability before_;
};

}  // namespace platform::network
