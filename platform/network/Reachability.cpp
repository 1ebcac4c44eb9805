/*
 * Decides once per frame, at FrameStart, which reachability the engine reports. The current source
 * comes from the script's start value, is moved on by the timeline and can be replaced by the play
 * action; Answer then turns it into an engine value, asking the machine's interfaces if need be.
 * The engine is told and a record written only when that value changes, or on the first frame.
 */
#include "platform/network/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/play/PlayHooks.h"

namespace platform::network {

namespace {

const char* NameOf(engine::NetworkReachability r) {
    switch (r) {
        case engine::NetworkReachability::NotReachable:
            return "none";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi";
    }
    return "none";
}

}  // namespace

Reachability& Reachability::Current() {
    return engine::Engine::Current().GetSystem<Reachability>();
}

Reachability::Reachability()
    : recorder_("network", kLogFileName), before_(engine::Application::internetReachability()) {
    engine::PlayHooks::Get().RegisterAction(kAction, [this](const std::string& argument) {
        // An unknown name returns the message and leaves the source alone. A known one is only
        // parked in scripted_, which the next FrameStart takes up; a second action before then
        // replaces the first.
        auto source = SourceFromName(argument);
        if (!source) return std::string("the network must be \"wifi\", \"carrier\", \"none\" or \"machine\"");
        scripted_ = *source;
        return std::string();
    });
}

Reachability::~Reachability() {
    engine::Application::SetInternetReachability(before_);
}

bool Reachability::MachineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface may be listed without an address, so the null test has to come before
        // sa_family is read.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

engine::NetworkReachability Reachability::Answer(Source source, double now) {
    switch (source) {
        case Source::Wifi:
            return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        case Source::Carrier:
            return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
        case Source::None:
            return engine::NetworkReachability::NotReachable;
        case Source::Machine:
            // lastPoll_ starts far in the past, so the first question always polls. After that the
            // cached machineUp_ answers until kMachinePollSeconds have gone by, which keeps the
            // interface walk out of most frames.
            if (now - lastPoll_ >= kMachinePollSeconds) {
                lastPoll_ = now;
                machineUp_ = MachineHasNetwork();
            }
            return machineUp_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                              : engine::NetworkReachability::NotReachable;
    }
    return engine::NetworkReachability::NotReachable;
}

void Reachability::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::FrameStart) return;
    const double now = engine::Time::hostTimeAsDouble();
    if (!simulation_) {
        // Read in the first frame, so a window opened after the engine was made counts.
        simulation_ = ReachabilitySimulation::Load(adsim::SimulationFile::Read(false));
        source_ = simulation_->start;
        startedAt_ = now;
    }
    const auto& timeline = simulation_->timeline;
    // A loop, because one long frame can pass several changes: with entries at 4 and 6 and a frame
    // at 7, both are consumed and the source ends as the one from 6. The small tolerance lets an
    // entry count as due despite rounding in the subtraction.
    while (nextChange_ < timeline.size() && timeline[nextChange_].atSeconds <= now - startedAt_ + 1e-6)
        source_ = timeline[nextChange_++].source;
    // Comes after the timeline so the action wins within the same frame. The exchange empties
    // scripted_, so the choice lasts only until a later timeline entry or action.
    if (scripted_) source_ = *std::exchange(scripted_, std::nullopt);
    const engine::NetworkReachability answer = Answer(source_, now);
    // reported_ forces the first answer through even when it equals the initial current_.
    // Comparing answers rather than sources means a switch from Wifi to Machine with an interface
    // up records nothing.
    if (reported_ && answer == current_) return;
    reported_ = true;
    current_ = answer;
    engine::Application::SetInternetReachability(answer);
    recorder_.Add(
        "reachability",
        {{"reachability", NameOf(answer)}, {"source", ToString(source_)}, {"at_s", now - startedAt_}});
}

}  // namespace platform::network
