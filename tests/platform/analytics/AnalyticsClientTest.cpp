#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "platform/StandInTestWorld.h"
#include "platform/analytics/AnalyticsClient.h"

using namespace platform::analytics;

namespace {

class AnalyticsClientTest : public StandInTest {};

TEST_F(AnalyticsClientTest, EventsKeepTheirParametersInOrderInMemoryAndInTheLogFile) {
    auto& client = AnalyticsClient::Current();
    client.LogEvent("ad_impression", {{"placement", std::string("Tea Break")}, {"value", 0.0012}});
    client.LogEvent("inters_request");

    const std::vector<LoggedEvent> expected = {
        {"ad_impression", {{"placement", std::string("Tea Break")}, {"value", 0.0012}}},
        {"inters_request", {}},
    };
    EXPECT_EQ(client.Events(), expected);
    auto lines = data.ReadLines(AnalyticsClient::kLogFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["op"], "event");
    EXPECT_EQ(lines[0]["thread"], "main");
    // The parameters are an array of name, type tag and value, not a JSON object, because an
    // object would not keep their order.
    EXPECT_EQ(lines[0]["params"],
              nlohmann::json::parse(R"([["placement","s","Tea Break"],["value","d",0.0012]])"));
    EXPECT_EQ(lines[1]["params"], nlohmann::json::array());
    EXPECT_LT(lines[0]["seq"].get<int>(), lines[1]["seq"].get<int>());
}

TEST_F(AnalyticsClientTest, TheDependencyCheckAnswersLaterOnAWorkerThread) {
    data.Write("remote_config.json", R"({"dependency": "UnavailableMissing", "dependency_latency_s": 0.5})");
    std::vector<DependencyStatus> answers;
    // Atomic because the callback sets it on a worker thread while the test reads it on the main
    // one. It starts true, so a callback that does not come cannot pass the check for false.
    std::atomic<bool> onMain{true};
    AnalyticsClient::Current().CheckAndFixDependencies([&](DependencyStatus status) {
        onMain = engine::MainThread::IsMainThread();
        answers.push_back(status);
    });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    // 29 frames are about 0.483 s, just short of the 0.5 s latency; the next frame reaches it.
    Frames(29);
    EXPECT_TRUE(answers.empty());
    Frames(1);
    EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing}));
    EXPECT_FALSE(onMain);
    auto status = AnalyticsClient::Current().recorder().Records("dependency_status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].thread, "worker");
    EXPECT_EQ(status[0].data["status"], "UnavailableMissing");
}

TEST_F(AnalyticsClientTest, LatenciesRunOnTheUnscaledClock) {
    data.Write("remote_config.json", R"({"dependency_latency_s": 0.5})");
    bool answered = false;
    // Scaled time stands still from here, so a latency measured on it would not run out however
    // many frames follow.
    engine::Time::SetTimeScale(0);  // as while the consent form is up
    AnalyticsClient::Current().CheckAndFixDependencies([&](DependencyStatus) { answered = true; });
    Frames(30);
    // Put back before the check, since the scale is set through a static call and is not part of
    // this test object.
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(answered);
}

TEST_F(AnalyticsClientTest, AScriptedClientFailureThrowsAndIsRecorded) {
    data.Write("remote_config.json", R"({"log_event_throws": true})");
    auto& client = AnalyticsClient::Current();
    EXPECT_THROW(client.LogEvent("hint_used", {{"empty", std::string("empty")}}), AnalyticsError);
    // A failed event must not appear in the list of events, yet the recorder keeps the attempt,
    // marked as thrown.
    EXPECT_TRUE(client.Events().empty());
    auto records = client.recorder().Records("event");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].data["threw"].get<bool>());
}

TEST_F(AnalyticsClientTest, BadSimulationEntriesAreLoggedAndTheirDefaultsKept) {
    engine::LogCapture capture;
    // The five warnings are the unknown dependency, the fetch that is no text, the negative
    // latency, the array under "d" and the key "typo". The number and the boolean among the values
    // are not errors: they are turned into the texts "2.5" and "true".
    data.Write("remote_config.json", R"({"dependency": "Broken", "fetch": 3, "fetch_latency_s": -1,
        "values": {"a": "1", "b": 2.5, "c": true, "d": [1]}, "typo": 1})");
    const auto& sim = AnalyticsClient::Current().simulation();
    EXPECT_EQ(sim.dependency, DependencyStatus::Available);
    EXPECT_EQ(sim.fetch, AnalyticsSimulation::Fetch::Success);
    EXPECT_FLOAT_EQ(sim.fetchLatency, 0.3f);
    EXPECT_EQ(sim.values, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2.5"}, {"c", "true"}}));
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 5);
}

TEST_F(AnalyticsClientTest, AFileThatIsNotJsonGivesTheBuiltInBehaviourWithOneWarning) {
    engine::LogCapture capture;
    data.Write("remote_config.json", "{ not json");
    const auto& sim = AnalyticsClient::Current().simulation();
    EXPECT_EQ(sim.fetch, AnalyticsSimulation::Fetch::Success);
    EXPECT_TRUE(sim.values.empty());
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 1);
}

}  // namespace
