/*
 * Drives the remote config client through fetch, activation and defaults, and checks that results
 * arrive through completions in later frames. A fetch alone changes no value that the game reads;
 * activation is the step that makes fetched values visible. The scripted outcomes come from
 * remote_config.json in a data folder, and stepping the engine moves time on. The last test reads
 * the client's recorder to check the order of calls and the thread they ran on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "platform/StandInTestWorld.h"
#include "platform/analytics/AnalyticsClient.h"

using namespace platform::analytics;

namespace {

// Wraps the asynchronous calls so that a test can treat them as one step: each helper makes the
// call, checks that nothing completed inside it, then runs frames until the completion is due.
class RemoteConfigClientTest : public StandInTest {
  protected:
    RemoteConfigClient& remote() { return AnalyticsClient::Current().remoteConfig(); }

    // Fetches and returns the outcome the completion got; fails the test if none came in time.
    std::optional<TaskOutcome> Fetch(int maxFrames = 60) {
        std::optional<TaskOutcome> outcome;
        // The lambda holds a reference to the local `outcome`, so the loop below has to see the
        // completion before this helper returns.
        remote().FetchAsync(0, [&](TaskOutcome o) { outcome = o; });
        EXPECT_FALSE(outcome) << "never inside the call";
        for (int i = 0; i < maxFrames && !outcome; ++i) Frames(1);
        EXPECT_TRUE(outcome) << "no fetch completion within " << maxFrames << " frames";
        return outcome;
    }
    void Activate() {
        bool done = false;
        remote().ActivateAsync([&](bool) { done = true; });
        EXPECT_FALSE(done);
        // Activation gets a single frame, a tighter bound than the up to 60 frames a fetch may
        // use.
        Frames(1);
        EXPECT_TRUE(done);
    }
};

// Each case needs a client that reads its own file, so each gets its own engine.
TEST(RemoteConfigFetchTest, ScriptedFetchOutcomesReachTheCompletionAndTheInfo) {
    struct Case {
        const char* fetch;
        TaskOutcome outcome;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // The task outcome and the stored status are separate results. The "pending" row completes its
    // task while the status stays Pending, and the "cancelled" row leaves status Failure with
    // reason Unknown, since only real errors and throttling name a reason.
    const std::vector<Case> cases = {
        {"success", TaskOutcome::Completed, LastFetchStatus::Success, FetchFailureReason::Unknown},
        {"failure", TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"throttled", TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {"pending", TaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::Unknown},
        {"cancelled", TaskOutcome::Cancelled, LastFetchStatus::Failure, FetchFailureReason::Unknown},
    };
    StandInDataFolder data;
    const auto now = *engine::Clock::FromIso("2026-03-01T10:00:00Z");
    // With the clock frozen, the throttle end can be compared for equality: 600 s after 10:00:00
    // is 10:10:00, however long the loop takes.
    engine::Clock::Freeze(now);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fetch);
        data.Write("remote_config.json", std::string(R"({"throttle_s": 600, "fetch": ")") + c.fetch + "\"}");
        // Built after the file is written and destroyed at the end of each pass, so the next case
        // starts with a new client.
        engine::Engine engine;
        auto& remote = AnalyticsClient::Current().remoteConfig();
        std::optional<TaskOutcome> outcome;
        remote.FetchAsync(0, [&](TaskOutcome o) { outcome = o; });
        for (int i = 0; i < 60 && !outcome; ++i) engine.Step(kFrameDelta);
        EXPECT_EQ(outcome, c.outcome);
        const auto info = remote.Info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        if (c.reason == FetchFailureReason::Throttled) {
            EXPECT_EQ(info.throttledEndTime, now + std::chrono::minutes(10));
        }
    }
    // The frozen time is shared by the whole process and would carry over into later tests.
    engine::Clock::Reset();
}

TEST_F(RemoteConfigClientTest, WithoutNetworkAFetchFailsWithAnError) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Fetch(), TaskOutcome::Faulted);
    // Reachability is set back before the reason is read, so Error must have been kept from the
    // failed fetch, not worked out from the current network state. It also keeps the offline state
    // from reaching later tests.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(remote().Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(RemoteConfigClientTest, ValuesAreRemoteOnlyOnceActivatedDefaultsAreDefaultTheRestStatic) {
    // The latency of 0.5 s is about 30 frames, well within the 60 that Fetch allows.
    data.Write("remote_config.json",
               R"({"fetch_latency_s": 0.5, "values": {"inter_ad_capping_time": "45.5"}})");
    bool defaultsSet = false;
    remote().SetDefaultsAsync({{"inter_ad_capping_time", 120.0}, {"banner_ad_on", true}},
                              [&] { defaultsSet = true; });
    EXPECT_FALSE(defaultsSet);
    Frames(1);
    EXPECT_TRUE(defaultsSet);

    auto source = [&](const std::string& key) { return remote().GetValue(key).source(); };
    EXPECT_EQ(source("inter_ad_capping_time"), ValueSource::Default);
    // Defaults are given as typed values but read back as text: 120.0 becomes "120" without a
    // decimal part, and true becomes "true".
    EXPECT_EQ(remote().GetValue("inter_ad_capping_time").AsString(), "120");
    EXPECT_EQ(remote().GetValue("banner_ad_on").AsString(), "true");
    EXPECT_EQ(Fetch(), TaskOutcome::Completed);
    EXPECT_EQ(source("inter_ad_capping_time"), ValueSource::Default) << "fetched, not yet active";
    Activate();
    EXPECT_EQ(source("inter_ad_capping_time"), ValueSource::Remote);
    EXPECT_EQ(remote().GetValue("inter_ad_capping_time").AsString(), "45.5");
    // Activation replaces only the keys that the fetched values hold, so a default for another key
    // survives it.
    EXPECT_EQ(source("banner_ad_on"), ValueSource::Default);
    EXPECT_EQ(source("unknown_key"), ValueSource::Static);
    EXPECT_EQ(remote().GetValue("unknown_key").AsString(), "");
}

TEST_F(RemoteConfigClientTest, EveryCallAndContinuationIsRecordedInOrderOnTheMainThread) {
    // A null completion is allowed, and its "set_defaults_done" record is still expected below.
    // The frame that follows lets that record land before the fetch begins.
    remote().SetDefaultsAsync({{"a", 1.0}}, nullptr);
    Frames(1);
    Fetch();
    Activate();
    remote().GetValue("a");
    std::vector<std::string> ops;
    for (const auto& r : AnalyticsClient::Current().recorder().Records()) {
        ops.push_back(r.op);
        EXPECT_EQ(r.thread, "main");
    }
    // The asynchronous calls leave two records, one for the call and one for its completion, while
    // GetValue answers at once and leaves one.
    EXPECT_EQ(ops, (std::vector<std::string>{"set_defaults", "set_defaults_done", "fetch", "fetch_done",
                                             "activate", "activate_done", "get_value"}));
    auto fetch = AnalyticsClient::Current().recorder().Records("fetch");
    EXPECT_EQ(fetch[0].data["cache_expiration_s"], 0.0);
}

}  // namespace
