#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/FirebaseServiceVesko.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"
#include "game/VeskoSDK/AnalyticsTestWorld.h"

using namespace VeskoSDK::Ads;
using platform::analytics::LoggedEvent;
using platform::analytics::Parameter;
using Runtime::FirebaseServices::FirebaseServiceVesko;
using Runtime::FirebaseServices::RemoteConfig;

namespace {

// The stand-in reads its simulation file when the first service is made, so tests make theirs after
// writing the file.
class FirebaseServiceVeskoTest : public AnalyticsTest {
  protected:
    static std::shared_ptr<FirebaseServiceVesko> MakeService() {
        return std::make_shared<FirebaseServiceVesko>(false);
    }
};

// Picks the lines that tell a fetch's outcome, at every log level and in the order written. The
// "Fetch" prefix also lets the "Fetch Remote: ..." lines through, so the result shows whether
// values were applied as well.
std::vector<std::string> FetchLines(const engine::LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& text : capture.Texts())
        if (text.rfind("Fetch", 0) == 0 || text == "Error" || text.rfind("Latest", 0) == 0)
            lines.push_back(text);
    return lines;
}

TEST_F(FirebaseServiceVeskoTest, EventsGoOutInTheAnalyticsWireForm) {
    auto service = MakeService();
    // The send function takes the base service type, so each call goes through the interface the
    // game code uses.
    struct Case {
        const char* name;
        std::function<void(Core::FirebaseService&)> send;
        LoggedEvent expected;
    };
    using Core::EventParameter;
    using Core::ParameterName;
    // The currency is deliberately not USD: the event expected for it below still says USD, with
    // the value 0.0012 unconverted.
    Core::AdService::AdValue paid{0.0012,
                                  Core::AdService::AdType::interstitial,
                                  Core::MediationNetwork::Applovin,
                                  "AppLovin",
                                  "inter-unit-1",
                                  "EUR",
                                  "Tea Break"};
    // Here the ad type is free text instead of an enumerator, and there is no placement to give.
    Core::AdService::AdValueNonDetermine undetermined{
        0.5, "rewarded_interstitial", Core::MediationNetwork::Admob, "AdMob", "unit-2", "USD"};
    // The three ad event rows fix which parameters go out. A placement brings both placement and
    // error, even if the error is empty; neither one brings an empty placement alone; an error
    // without a placement brings nothing, so its text is not sent.
    const std::vector<Case> cases = {
        {"an empty list carries empty=empty",
         [](auto& s) { s.LogEvent("hint_used", {}); },
         {"hint_used", Texts({{"empty", "empty"}})}},
        {"enumeration names are wire names",
         [](auto& s) {
             // Enumerators must come out spelled exactly as in the code, so renaming one changes
             // the event that analytics receives.
             s.LogEvent("mission_start", {EventParameter(ParameterName::mission, "3"),
                                          EventParameter(ParameterName::accumulated_count, "2"),
                                          EventParameter(ParameterName::item_type, "free")});
         },
         {"mission_start", Texts({{"mission", "3"}, {"accumulated_count", "2"}, {"item_type", "free"}})}},
        {"names and values pass unchanged, in order",
         [](auto& s) {
             s.LogEvent("Found_element", {{"name", "Fire Bird"}, {"item_type", "hint"}});
         },
         {"Found_element", Texts({{"name", "Fire Bird"}, {"item_type", "hint"}})}},
        {"ad event without placement or error: placement alone",
         [](auto& s) { s.LogAdEvent("inters_call_show", "", ""); },
         {"inters_call_show", Texts({{"placement", ""}})}},
        {"ad event with a placement: placement and error",
         [](auto& s) { s.LogAdEvent("rewarded_call_show", "hint_popup", ""); },
         {"rewarded_call_show", Texts({{"placement", "hint_popup"}, {"error", ""}})}},
        {"ad event with an error but no placement: no parameters",
         [](auto& s) { s.LogAdEvent("inters_show_failed", "", "no fill"); },
         {"inters_show_failed", {}}},
        {"revenue is always in US dollars with a numeric value",
         [&](auto& s) { s.LogAdPaidEvent(paid); },
         {"ad_impression",
          {{"ad_platform", std::string("Applovin")},
           {"ad_source", std::string("AppLovin")},
           {"ad_unit_name", std::string("inter-unit-1")},
           {"ad_format", std::string("interstitial")},
           {"placement", std::string("Tea Break")},
           {"value", 0.0012},
           {"currency", std::string("USD")}}}},
        {"undetermined revenue keeps its format text and has no placement",
         [&](auto& s) { s.LogAdNonDeterminePaidEvent(undetermined); },
         {"ad_impression",
          {{"ad_platform", std::string("Admob")},
           {"ad_source", std::string("AdMob")},
           {"ad_unit_name", std::string("unit-2")},
           {"ad_format", std::string("rewarded_interstitial")},
           {"placement", std::string("")},
           {"value", 0.5},
           {"currency", std::string("USD")}}}},
    };
    // Before Init: the service does not wait for its dependencies to send.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one service and its events pile up, so each row checks that the list grew
        // by one and looks at the last entry.
        const size_t before = Events().size();
        c.send(*service);
        auto events = Events();
        // Fatal, because back() on an empty list would be undefined.
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back(), c.expected);
    }
}

// The client's exception must not reach the game. Each of the three calls logs one error, and
// LogEvent also reports the failure through its return value.
TEST_F(FirebaseServiceVeskoTest, AFailingClientIsCaughtAndLoggedAsAnError) {
    data.Write("remote_config.json", R"({"log_event_throws": true})");
    auto failing = MakeService();
    engine::LogCapture capture;
    EXPECT_FALSE(failing->LogEvent("hint_used", {}));
    failing->LogAdEvent("inters_request", "", "");
    failing->LogAdPaidEvent({});
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Error), 3);
}

// The defaults are compared as an array of pairs, so their order counts as well as their text.
// Numbers and booleans are handed over as strings, and a whole float has no decimals: "120", not
// "120.0". A field added to the record needs a pair here at the matching place.
TEST_F(FirebaseServiceVeskoTest, TheInAppDefaultsAreEveryFieldInDeclarationOrder) {
    auto service = MakeService();
    service->Init();
    // Init returns before the defaults are set, so frames must run until the record appears.
    RunUntil([] { return Count("set_defaults") == 1; });
    const auto expected = nlohmann::ordered_json::parse(R"([
        ["inter_ad_capping_time","120"], ["inter_ad_first_delay","60"], ["open_ad_capping_time","30"],
        ["element_call_ads","8"], ["element_show_rate","6"], ["element_show_rate_after","15"],
        ["inter_ad_on","true"], ["banner_ad_on","true"], ["open_ad_on","true"], ["first_open_ad_on","true"],
        ["capping_show_mission","300"], ["fisrt_show_mission","300"], ["use_open_ad_admob","true"],
        ["mrecs_ad_on","true"]])");
    EXPECT_EQ(client().recorder().Records("set_defaults")[0].data["defaults"], expected);
}

TEST_F(FirebaseServiceVeskoTest, IsInitTurnsTrueOnTheWorkerThenOneFetchFollowsOnTheMainThread) {
    auto service = MakeService();
    engine::LogCapture capture;
    service->Init();
    // Init only begins the work; the flag cannot be relied on right after the call.
    EXPECT_FALSE(service->IsInit());
    RunUntil([&] { return service->IsInit(); });
    auto collection = client().recorder().Records("collection_enabled");
    ASSERT_EQ(collection.size(), 1u);
    EXPECT_EQ(collection[0].thread, "worker");
    EXPECT_TRUE(capture.Contains("Firebase Initialized"));
    RunUntil([&] { return service->IsFetchSuccess(); });
    // Ten more seconds of frames, in which a repeated fetch would show up.
    Frames(600);
    auto fetches = client().recorder().Records("fetch");
    ASSERT_EQ(fetches.size(), 1u) << "one fetch per run";
    EXPECT_EQ(fetches[0].thread, "main");
    // An expiration of zero makes the fetch ask the server instead of accepting cached values.
    EXPECT_EQ(fetches[0].data["cache_expiration_s"], 0.0);
}

// Fixes the order subscribers depend on: completion is announced with both flags down, the update
// event runs with the fetched flag up, and the success flag rises just before the success event.
// Code that waits for IsFetchSuccess therefore runs after the update subscribers have finished.
TEST_F(FirebaseServiceVeskoTest, RemoteConfigUpdateRunsBetweenTheTwoFlags) {
    auto service = MakeService();
    std::vector<std::string> seen;
    // Notes both flags at the moment of the callback; reading them after the run would show only
    // their final state.
    auto flags = [&](const std::string& who) {
        seen.push_back(who + (service->HasFetchedRemoteConfigs() ? " fetched" : " -") +
                       (service->IsFetchSuccess() ? " success" : " -"));
    };
    service->onRemoteFetchCompleted.Subscribe([&] {
        flags("completed");
        // A count of zero means that activation had not finished when completion was announced, so
        // a completion subscriber cannot count on the new values yet.
        seen.push_back(Count("activate_done") ? "after activation" : "before activation");
    });
    service->onRemoteConfigUpdate.Subscribe([&] { flags("first subscriber"); });
    // A second subscriber shows that the success flag waits for the whole list, not just for the
    // first callback.
    service->onRemoteConfigUpdate.Subscribe([&] { flags("second subscriber"); });
    service->onRemoteFetchSuccess.Subscribe([&] { flags("fetch success"); });
    service->Init();
    RunUntil([&] { return service->IsFetchSuccess(); });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"completed - -", "before activation", "first subscriber fetched -",
                                        "second subscriber fetched -", "fetch success fetched success"}));
}

// The server value for inter_ad_on differs from the default, so a record equal to RemoteConfig{}
// proves that nothing was applied.
TEST_F(FirebaseServiceVeskoTest, UnavailableDependenciesLeaveTheDefaultsForTheWholeRun) {
    data.Write("remote_config.json",
               R"({"dependency": "UnavailableMissing", "values": {"inter_ad_on": "false"}})");
    engine::LogCapture capture;
    auto unavailable = MakeService();
    unavailable->Init();
    // Waits for the check's answer, since IsInit stays false in this case and would never end the
    // wait.
    RunUntil([] { return Count("dependency_status") == 1; });
    Frames(600);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableMissing"}));
    EXPECT_FALSE(unavailable->IsInit());
    EXPECT_FALSE(unavailable->IsFetchSuccess());
    // The counts cannot be negative, so a sum of zero means that none of the three steps ran.
    EXPECT_EQ(Count("collection_enabled") + Count("set_defaults") + Count("fetch"), 0u);
    EXPECT_EQ(*unavailable->GetRemoteConfig<RemoteConfig>(), RemoteConfig{});
}

TEST_F(FirebaseServiceVeskoTest, WithoutNetworkTheFetchFailsAndTheDefaultsStay) {
    // Reachability is static and outlives this service, so it is put back below before the results
    // are checked.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    data.Write("remote_config.json", R"({"values": {"inter_ad_on": "false"}})");
    auto offline = MakeService();
    offline->Init();
    // Waits for the fetch's end and not its success, which does not come here.
    RunUntil([] { return Count("fetch_done") == 1; });
    Frames(60);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(offline->IsFetchSuccess());
    EXPECT_TRUE(offline->GetRemoteConfig<RemoteConfig>()->inter_ad_on);
}

// The type argument must be the service's own record type. Another type gives null and a log line,
// so callers have to check the pointer; the later call with the right type still works.
TEST_F(FirebaseServiceVeskoTest, AskingForAnotherRecordTypeIsAnError) {
    auto service = MakeService();
    engine::LogCapture capture;
    EXPECT_EQ(service->GetRemoteConfig<std::string>(), nullptr);
    EXPECT_TRUE(capture.Contains("Incorrect remote config format"));
    EXPECT_NE(service->GetRemoteConfig<RemoteConfig>(), nullptr);
}

// Init is not called, so the fetches counted here come from the schedule alone.
TEST_F(FirebaseServiceVeskoTest, ARefetchWaitsForTheNetworkThenTwoSecondsAndRunsOnce) {
    auto service = MakeService();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    service->SchedulingRefetchRemote();
    service->SchedulingRefetchRemote();  // already waiting: nothing more
    // Five seconds offline, longer than the two-second wait, which shows that the wait does not
    // run down without a network.
    Frames(300);
    EXPECT_EQ(Count("fetch"), 0u);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(120);
    EXPECT_EQ(Count("fetch"), 0u) << "2 s after the network came back, not sooner";
    // The wait begins when the return of the network is noticed, so two frames of slack follow the
    // 120 that make up 2 s.
    Frames(2);
    EXPECT_EQ(Count("fetch"), 1u);
    // Would reveal a second fetch left over from the repeated call above.
    Frames(300);
    EXPECT_EQ(Count("fetch"), 1u);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Each case needs a stand-in that reads its own simulation file, so each runs in its own engine.
struct ApplyCase {
    const char* name;
    const char* values;
    // Edits a fresh default record, so a row names just the fields it expects to differ and all
    // others are checked against their defaults.
    std::function<void(RemoteConfig&)> change;  // from the defaults
    std::vector<std::string> applied;           // "Fetch Remote: ..." lines, in order
    std::vector<std::string> errors;
};

// Each value is judged on its own, and a bad one keeps its field's default without stopping the
// rest. "1e300" is a valid number but beyond a float's range of about 3.4e38, so it is refused,
// while "0" is accepted as false for a boolean. A key without a matching field leaves no line and
// no error.
TEST(FirebaseRemoteApplyTest, OnlyServerValuesThatReadAsTheirFieldsTypeAreApplied) {
    const std::vector<ApplyCase> cases = {
        {"no server values: every source is default, nothing changes", "{}", [](RemoteConfig&) {}, {}, {}},
        {"a partial set changes only its keys",
         R"({"inter_ad_capping_time": "45.5", "banner_ad_on": "false"})",
         [](RemoteConfig& c) {
             c.inter_ad_capping_time = 45.5f;
             c.banner_ad_on = false;
         },
         {"Fetch Remote: inter_ad_capping_time 45.5", "Fetch Remote: banner_ad_on false"},
         {}},
        {"bad values are logged and skipped, the others still apply",
         R"({"inter_ad_capping_time": "abc", "open_ad_capping_time": "1e300", "inter_ad_on": "maybe",
             "fisrt_show_mission": "200", "mrecs_ad_on": "0"})",
         [](RemoteConfig& c) {
             c.fisrt_show_mission = 200;
             c.mrecs_ad_on = false;
         },
         {"Fetch Remote: fisrt_show_mission 200", "Fetch Remote: mrecs_ad_on false"},
         {"Fetch Remote: inter_ad_capping_time keeps its value: 'abc' is not a number",
          "Fetch Remote: open_ad_capping_time keeps its value: '1e300' does not fit a float",
          "Fetch Remote: inter_ad_on keeps its value: 'maybe' is not a boolean"}},
        {"keys the record does not have are not read",
         R"({"unknown_key": "1", "element_call_ads": "10"})",
         [](RemoteConfig& c) { c.element_call_ads = 10; },
         {"Fetch Remote: element_call_ads 10"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInDataFolder data;
        // The values text is a JSON object and is spliced in unquoted; the engine and service come
        // after it so that they see this row's file.
        data.Write("remote_config.json", std::string(R"({"values": )") + c.values + "}");
        engine::Engine engine;
        engine::LogCapture capture;
        auto service = std::make_shared<FirebaseServiceVesko>(false);
        service->Init();
        // Stops at success and gives up after 300 frames, so a stuck fetch fails the assertion
        // below instead of hanging.
        for (int i = 0; i < 300 && !service->IsFetchSuccess(); ++i) engine.Step(kFrameDelta);
        ASSERT_TRUE(service->IsFetchSuccess());

        RemoteConfig expected;
        c.change(expected);
        EXPECT_EQ(*service->GetRemoteConfig<RemoteConfig>(), expected);
        std::vector<std::string> applied;
        // Refusals share the "Fetch Remote: " prefix, so they are filtered out by their wording
        // and compared separately as errors.
        for (const auto& line : capture.Texts(engine::LogLevel::Info))
            if (line.rfind("Fetch Remote: ", 0) == 0 && line.find("keeps its value") == std::string::npos)
                applied.push_back(line);
        EXPECT_EQ(applied, c.applied);
        // Compares every error logged in the run, so an unrelated one fails the row too.
        EXPECT_EQ(capture.Texts(engine::LogLevel::Error), c.errors);
    }
}

// Completion is announced once for each outcome, even a cancelled one, so it must not be taken as
// success. A pending fetch even logs that it completed, yet raises neither flag and applies
// nothing.
TEST(FirebaseFetchOutcomeTest, EachOutcomeWritesItsLinesAndOnlySuccessApplies) {
    struct Case {
        const char* fetch;
        std::vector<std::string> lines;
        bool success;
    };
    const std::vector<Case> cases = {
        {"success",
         {"Fetching data...", "Fetch completed successfully!", "Fetch Remote: inter_ad_on false"},
         true},
        {"failure", {"Fetching data...", "Fetch encountered an error.", "Error"}, false},
        {"throttled",
         {"Fetching data...", "Fetch encountered an error.", "Fetch throttled until 2026-03-01T11:00:00Z"},
         false},
        {"pending",
         {"Fetching data...", "Fetch completed successfully!", "Latest Fetch call still pending."},
         false},
        {"cancelled", {"Fetching data...", "Fetch canceled."}, false},
    };
    // Makes the throttle line predictable: 10:00:00 plus the 3600 s in the file gives the expected
    // 11:00:00. The frames still advance, as they are stepped by hand.
    engine::Clock::Freeze(*engine::Clock::FromIso("2026-03-01T10:00:00Z"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fetch);
        StandInDataFolder data;
        data.Write("remote_config.json", std::string(R"({"values": {"inter_ad_on": "false"}, "fetch": ")") +
                                             c.fetch + R"(", "throttle_s": 3600})");
        engine::Engine engine;
        engine::LogCapture capture;
        auto service = std::make_shared<FirebaseServiceVesko>(false);
        int completed = 0;
        service->onRemoteFetchCompleted.Subscribe([&] { ++completed; });
        service->Init();
        // Runs a fixed number of frames, because four of the five outcomes never raise the success
        // flag.
        for (int i = 0; i < 300; ++i) engine.Step(kFrameDelta);
        EXPECT_EQ(FetchLines(capture), c.lines);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(service->IsFetchSuccess(), c.success);
        EXPECT_EQ(service->HasFetchedRemoteConfigs(), c.success);
        // The server sends false and the default is true, so the field is false exactly when the
        // fetch was applied.
        EXPECT_EQ(service->GetRemoteConfig<RemoteConfig>()->inter_ad_on, !c.success);
    }
    // The frozen clock is shared by the whole process and would otherwise carry over into later
    // tests.
    engine::Clock::Reset();
}

}  // namespace
