// The reachability stand-in: headless it reports Wi-Fi unless the simulation file's timeline says
// otherwise, on the first frame at or after each change (host seconds); a play script switches it;
// a bad timeline is one warning; the machine's own answer is asked only when told to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/play/PlayHooks.h"
#include "platform/StandInTestWorld.h"
#include "platform/network/Reachability.h"

namespace {

using engine::NetworkReachability;
using platform::network::Reachability;

class ReachabilityTest : public StandInTest {
  protected:
    // The reachability the engine reports after each of `n` frames of 1/4 s.
    std::vector<int> Run(int n) {
        Reachability::Current();
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            engine.Step(0.25f);
            seen.push_back(static_cast<int>(engine::Application::internetReachability()));
        }
        return seen;
    }
    void TearDown() override {
        engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    engine::LogCapture log;
};

TEST_F(ReachabilityTest, HeadlessItIsWifiWithoutAScript) {
    data.Write("ads_simulation.json", R"({"mode": "headless"})");
    EXPECT_EQ(Run(4), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(ReachabilityTest, TheTimelineChangesItOnTheFrameItComesDue) {
    data.Write("ads_simulation.json",
               R"({"mode": "headless", "network": {"reachability": "wifi", "timeline": [
        {"at_s": 0.5, "reachability": "none"}, {"at_s": 1.0, "reachability": "carrier"},
        {"at_s": 1.25, "reachability": "none"}, {"at_s": 1.5, "reachability": "wifi"}]}})");
    // The stand-in starts at the first frame; the frames come 0.25 s apart after it.
    EXPECT_EQ(Run(8), (std::vector<int>{2, 2, 0, 0, 1, 0, 2, 2}));
    std::vector<std::string> changes;
    for (const auto& r : Reachability::Current().recorder().Records("reachability"))
        changes.push_back(r.data["reachability"].get<std::string>());
    EXPECT_EQ(changes, (std::vector<std::string>{"wifi", "none", "carrier", "none", "wifi"}));
}

TEST_F(ReachabilityTest, APlayScriptSwitchesItFromTheNextFrame) {
    data.Write("ads_simulation.json", R"({"mode": "headless"})");
    Run(1);
    EXPECT_EQ(engine::PlayHooks::Get().RunAction("network", "none"), "");
    EXPECT_EQ(Run(1), (std::vector<int>{0}));
    EXPECT_NE(engine::PlayHooks::Get().RunAction("network", "offline"), "");
    EXPECT_EQ(engine::PlayHooks::Get().RunAction("network", "carrier"), "");
    EXPECT_EQ(Run(1), (std::vector<int>{1}));
}

TEST_F(ReachabilityTest, ABadTimelineIsOneWarningAndTheStartStays) {
    data.Write(
        "ads_simulation.json",
        R"({"mode": "headless", "network": {"reachability": "none", "timeline": [{"at_s": -1, "reachability": "wifi"}]}})");
    EXPECT_EQ(Run(3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(log.Count("network.timeline"), 1);
}

}  // namespace

namespace {

TEST_F(ReachabilityTest, OnTheMachineItFollowsTheNetworkInterfaces) {
    data.Write("ads_simulation.json", R"({"network": {"reachability": "machine"}})");
    const bool up = Reachability::MachineHasNetwork();
    EXPECT_EQ(Run(1), (std::vector<int>{up ? 2 : 0}));
    EXPECT_EQ(Reachability::Current().recorder().Records("reachability").back().data["source"], "machine");
}

}  // namespace
