/*
 * Exercises the attribution client: what it records for setup, events and revenue, how it keeps
 * its id, and when conversion callbacks reach a receiver. Start is the turning point, since before
 * it the id is empty, events are marked as not started and no conversion is delivered. Conversions
 * follow attribution_sim.json, with delays counted from Start, and arrive off the main thread. The
 * tests read results from the recorder, the log file and a receiver that notes its calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/StandInTestWorld.h"
#include "platform/attribution/AttributionClient.h"

using namespace platform::attribution;

namespace {

// Turns each callback into one line of text, a short prefix plus the callback's text, so that
// order, kind and content can be compared together.
class Receiver : public ConversionReceiver {
  public:
    std::vector<std::string> calls;
    // Atomic because it is written on whichever thread delivers a callback and read by the test.
    // It is never cleared, so one callback on the main thread is enough to fail the check.
    std::atomic<bool> anyOnMain{false};
    void onConversionDataSuccess(const std::string& t) override { Note("success " + t); }
    void onConversionDataFail(const std::string& t) override { Note("fail " + t); }
    void onAppOpenAttribution(const std::string& t) override { Note("open " + t); }
    void onAppOpenAttributionFailure(const std::string& t) override { Note("open failure " + t); }

  private:
    void Note(std::string call) {
        if (engine::MainThread::IsMainThread()) anyOnMain = true;
        calls.push_back(std::move(call));
    }
};

class AttributionClientTest : public StandInTest {
  protected:
    AttributionClient& client() { return AttributionClient::Current(); }
};

TEST_F(AttributionClientTest, TheKeysAreRecordedOnlyAsPresent) {
    // The capture has to exist before Init, or a key logged during Init would go unseen.
    engine::LogCapture capture;
    client().Init("secret-dev-key", "id1234567", nullptr);
    auto init = client().recorder().Records("init");
    ASSERT_EQ(init.size(), 1u);
    // Comparing the whole object means an extra field would fail the test as well. An ordered_json
    // also compares its members in sequence, so their order matters.
    EXPECT_EQ(init[0].data, nlohmann::ordered_json::parse(
                                R"({"dev_key_present":true,"app_id_present":true,"receiver":false})"));
    // Empty strings count as absent keys, so presence depends on the content and not on the call
    // having been made.
    client().Init("", "", nullptr);
    EXPECT_FALSE(client().recorder().Records("init")[1].data["dev_key_present"].get<bool>());
    // The raw file text is searched, not parsed records, so a key would be found in whatever field
    // it had been written.
    const std::string file = data.Read(AttributionClient::kLogFileName);
    EXPECT_EQ(file.find("secret-dev-key"), std::string::npos);
    EXPECT_EQ(file.find("id1234567"), std::string::npos);
    EXPECT_FALSE(capture.Contains("secret-dev-key"));
}

TEST_F(AttributionClientTest, EventsAndRevenueAreRecordedWithWhetherTheClientHadStarted) {
    const std::map<std::string, std::string> values{{"af_success", "success"}};
    // Sent before Start on purpose: the event is recorded all the same, with "started" false, and
    // the next one shows the flag change.
    client().SendEvent("af_tutorial_completion", &values);
    client().Start();
    client().SendEvent("af_inter_displayed", nullptr);
    client().LogAdRevenue({"AppLovin", MediationNetworkCode::ApplovinMax, "USD", 0.0125},
                          {{"ad_format", "reward"}, {"value", "0.0125"}});

    auto events = client().recorder().Records("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(
        events[0].data,
        nlohmann::ordered_json::parse(
            R"({"name":"af_tutorial_completion","values":[["af_success","success"]],"started":false})"));
    // A null pointer for the values is recorded as JSON null, which keeps it apart from a map.
    EXPECT_EQ(events[1].data,
              nlohmann::ordered_json::parse(R"({"name":"af_inter_displayed","values":null,"started":true})"));
    auto revenue = client().recorder().Records("revenue");
    ASSERT_EQ(revenue.size(), 1u);
    // The network is recorded as the number of its enum value, not as a name.
    EXPECT_EQ(revenue[0].data["mediation_network"], 3);
    EXPECT_EQ(revenue[0].data["currency"], "USD");
    EXPECT_DOUBLE_EQ(revenue[0].data["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(revenue[0].data["additional"],
              nlohmann::ordered_json::parse(R"([["ad_format","reward"],["value","0.0125"]])"));
}

TEST_F(AttributionClientTest, TextThatIsNotUtf8IsRepairedAndNoCallThrows) {
    const std::map<std::string, std::string> values{{"key\xC0", "\xE2\x82"}};
    // By default nlohmann's json throws when it serializes ill-formed UTF-8, so text from the game
    // has to be repaired before a record is written out.
    EXPECT_NO_THROW(client().SendEvent("name\xFF", &values));
    EXPECT_NO_THROW(client().LogAdRevenue({"Net\xED\xA0\x80", MediationNetworkCode::IronSource, "US\xF5", 1},
                                          {{"\x80", "ok"}}));
    EXPECT_NO_THROW(client().Log("tag\xC3", "text\xF0\x9F"));
    // The value "\xE2\x82" is the start of a three-byte character cut short, and its two bytes
    // become a single replacement character. Names, keys and values are all repaired.
    EXPECT_EQ(client().recorder().Records("event").back().data,
              nlohmann::ordered_json::parse(
                  R"({"name":"name\ufffd","values":[["key\ufffd","\ufffd"]],"started":false})"));
    const auto revenue = client().recorder().Records("revenue").back().data;
    EXPECT_EQ(revenue["monetization_network"], "Net\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
        << "a surrogate is three";
    EXPECT_EQ(revenue["currency"], "US\xEF\xBF\xBD");
    EXPECT_EQ(revenue["additional"], nlohmann::ordered_json::parse(R"([["\ufffd","ok"]])"));
    EXPECT_EQ(client().recorder().Records("log").back().data,
              nlohmann::ordered_json::parse(R"({"tag":"tag\ufffd","text":"text\ufffd"})"));
}

TEST(AttributionIdTest, TheIdIsEmptyBeforeStartThenTheSameInEveryRun) {
    // Declared outside both engine lifetimes, so the preference file written in the first run is
    // still there for the second.
    StandInDataFolder data;
    std::string first;
    {
        // The inner scope ends the first engine before the second is built, which is what makes
        // this two runs and not one.
        engine::Engine engine;
        auto& client = AttributionClient::Current();
        EXPECT_EQ(client.GetAttributionId(), "");
        client.Start();
        first = client.GetAttributionId();
        EXPECT_FALSE(first.empty());
    }
    engine::Engine engine;  // the next run opens the preference file again
    AttributionClient::Current().Start();
    EXPECT_EQ(AttributionClient::Current().GetAttributionId(), first);
}

TEST_F(AttributionClientTest, AScriptedIdWins) {
    // A scripted id takes the place of the generated one, so the text comes back unchanged.
    data.Write("attribution_sim.json", R"({"attribution_id": "1700000000000-42"})");
    client().Start();
    EXPECT_EQ(client().GetAttributionId(), "1700000000000-42");
}

TEST_F(AttributionClientTest, ConversionDataComesAfterStartOnAWorkerInScriptOrder) {
    // An object under "text" reaches the callback as compact JSON, a string as it stands. The
    // entry with an unknown callback name must add nothing to the receiver's calls.
    data.Write("attribution_sim.json", R"({"conversions": [
        {"callback": "onConversionDataSuccess", "text": {"af_status": "Non-organic"}, "delay_s": 0.5},
        {"callback": "onAppOpenAttribution", "text": "deep link", "delay_s": 1.0},
        {"callback": "noSuchCallback"}
    ]})");
    Receiver receiver;
    client().Init("k", "a", &receiver);
    Frames(60);
    EXPECT_TRUE(receiver.calls.empty()) << "nothing before Start";
    client().Start();
    // At 60 frames a second the 0.5 s delay is 30 frames from Start: nothing after 29, the first
    // callback with the 30th, and the second, at 1.0 s, after 30 more. The 60 frames run before
    // Start do not count towards the delay.
    Frames(29);
    EXPECT_TRUE(receiver.calls.empty());
    Frames(1);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{R"(success {"af_status":"Non-organic"})"}));
    Frames(30);
    EXPECT_EQ(receiver.calls.back(), "open deep link");
    EXPECT_FALSE(receiver.anyOnMain);
}

TEST_F(AttributionClientTest, NoCallbackReachesAForgottenReceiverOrWhenNoneWasGiven) {
    Receiver receiver;
    client().Init("k", "a", &receiver);
    // The client holds a plain pointer, so a receiver has to be forgotten before it is destroyed.
    // Doing it before Start leaves the conversion with nobody to go to.
    client().ForgetReceiver(&receiver);
    client().Start();
    Frames(60);
    EXPECT_TRUE(receiver.calls.empty());
    auto conversions = client().recorder().Records("conversion");
    ASSERT_EQ(conversions.size(), 1u) << "the default script: one organic install";
    // The conversion is recorded even when no receiver takes it; "delivered" tells the two cases
    // apart.
    EXPECT_FALSE(conversions[0].data["delivered"].get<bool>());
}

TEST(AttributionParseTest, CallbackTextParsesOnlyAsAJsonObjectAndNeverThrows) {
    using Map = std::map<std::string, std::string>;
    // Values that are not strings come back as their JSON text: true becomes "true" and a nested
    // object becomes {"a":1}. An array is valid JSON but has no keys to map, so it gives nullopt
    // just as broken text does.
    const std::vector<std::pair<std::string, std::optional<Map>>> cases = {
        {R"({"af_status":"Organic","is_first_launch":true})",
         Map{{"af_status", "Organic"}, {"is_first_launch", "true"}}},
        {R"({"nested":{"a":1}})", Map{{"nested", R"({"a":1})"}}},
        {"[1,2]", std::nullopt},
        {"{broken", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AttributionClient::ParseCallbackText(text), expected);
    }
}

}  // namespace
