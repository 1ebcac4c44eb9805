/*
 * Checks what the attribution controller passes to the attribution client: event names and values,
 * revenue, start-up settings and conversion callbacks. Each test makes a controller on a fresh
 * scene object, calls it, and reads back what the client's recorder holds. The client is shared by
 * the controllers of one test, so the newest record is the one compared and totals run over all
 * cases. Settings and simulated conversions are files in the data folder and have to be written
 * before Init.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "platform/StandInTestWorld.h"
#include "platform/attribution/AttributionClient.h"

using namespace VeskoSDK::Ads;
using platform::attribution::AttributionClient;
using Runtime::AnalyticServices::AppsflyerController;
using Runtime::AnalyticServices::AppsflyerObject;
using Runtime::AnalyticServices::MmpService;
using Json = nlohmann::ordered_json;

namespace {

// Adds only a maker for the object the controller needs and a shortcut to the client's records of
// one kind.
class AppsflyerControllerTest : public StandInTest {
  protected:
    AppsflyerObject* MakeObject() {
        return engine::SceneObject::Create("AppsflyerObject")->AddComponent<AppsflyerObject>();
    }
    static std::vector<platform::Record> Records(const char* op) {
        return AttributionClient::Current().recorder().Records(op);
    }
};

// The prefix is put in front of the key only when the flag is set, and absent values are recorded
// as null and not as an empty list. No Init runs here, which is why the records say started is
// false.
TEST_F(AppsflyerControllerTest, CustomEventsTakeThePrefixOnlyWithTheFlag) {
    struct Case {
        const char* key;
        std::optional<MmpService::EventValues> values;
        bool prefix;
        const char* expected;  // the recorded event
    };
    const std::vector<Case> cases = {
        {"tutorial_completion", MmpService::EventValues{{"af_success", "success"}}, true,
         R"({"name":"af_tutorial_completion","values":[["af_success","success"]],"started":false})"},
        {"tutorial_completion", MmpService::EventValues{{"af_success", "success"}}, false,
         R"({"name":"tutorial_completion","values":[["af_success","success"]],"started":false})"},
        {"inter_displayed", std::nullopt, true,
         R"({"name":"af_inter_displayed","values":null,"started":false})"},
    };
    AppsflyerController controller(MakeObject());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        controller.TrackCustomEvent(c.key, c.values, c.prefix);
        // The last record belongs to this case, because each pass sends exactly one event.
        EXPECT_EQ(Records("event").back().data, Json::parse(c.expected));
    }
}

// The network's numeric code, its name and the currency each have to come from the record sent.
// The euro row would catch a currency fixed to dollars.
TEST_F(AppsflyerControllerTest, RevenueCarriesTheMediationCodeTheFormatAndTheRecordsOwnCurrency) {
    using Core::AdService;
    using Core::MediationNetwork;
    struct Case {
        const char* name;
        std::function<void(AppsflyerController&)> send;
        int code;
        const char* additional;
    };
    const std::vector<Case> cases = {
        {"rewarded from MAX",
         [](auto& c) {
             c.TrackAdEvent({0.0125, AdService::AdType::reward, MediationNetwork::Applovin, "AppLovin",
                             "rw-1", "USD", "hint_popup"});
         },
         3,
         R"([["ad_platform","Applovin"],["ad_source","AppLovin"],["ad_unit_name","rw-1"],["ad_format","reward"],
             ["ad_placement","hint_popup"],["value","0.0125"],["currency","USD"]])"},
        {"app-open from AdMob in euros",
         [](auto& c) {
             c.TrackAdEvent(
                 {0.002, AdService::AdType::aoa, MediationNetwork::Admob, "AdMob", "aoa-1", "EUR", ""});
         },
         1,
         R"([["ad_platform","Admob"],["ad_source","AdMob"],["ad_unit_name","aoa-1"],["ad_format","aoa"],
             ["ad_placement",""],["value","0.002"],["currency","EUR"]])"},
        {"undetermined from IronSource",
         [](auto& c) {
             // Here the format is free text and there is no placement argument; the placement is
             // still sent, as empty text.
             c.TrackAdNonDetermineEvent(
                 {1.5, "offerwall", MediationNetwork::IronSource, "ironSource", "ow-1", "USD"});
         },
         2,
         R"([["ad_platform","IronSource"],["ad_source","ironSource"],["ad_unit_name","ow-1"],["ad_format","offerwall"],
             ["ad_placement",""],["value","1.5"],["currency","USD"]])"},
    };
    AppsflyerController controller(MakeObject());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(controller);
        const auto revenue = Records("revenue").back().data;
        EXPECT_EQ(revenue["mediation_network"], c.code);
        // Index 1 is the ad_source pair and index 6 the currency pair, so these two lines tie the
        // top-level fields to the additional list and depend on its order.
        EXPECT_EQ(revenue["monetization_network"], revenue["additional"][1][1]);
        EXPECT_EQ(revenue["currency"], revenue["additional"][6][1]);
        EXPECT_EQ(revenue["additional"], Json::parse(c.additional));
    }
}

TEST_F(AppsflyerControllerTest, InitStartsTheClientWithTheSettingsFromTheDataFolder) {
    struct Case {
        const char* settings;
        bool keyError;
        bool receiver;
    };
    const std::vector<Case> cases = {
        {R"({"dev_key": "k", "app_id": "a", "get_conversion_data": true, "is_debug": true})", false, true},
        {R"({"dev_key": "k", "app_id": "a", "get_conversion_data": false})", false, false},
        {R"({"app_id": "a"})", true, true},
    };
    // Has to stand before the loop, because the first Init there starts the shared client and
    // gives it a user ID.
    EXPECT_EQ(AppsflyerController(MakeObject()).GetUserID(), "") << "before the client has started";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Replaced for every case before Init. The last row leaves out get_conversion_data and
        // still expects a receiver, so a missing entry counts as on.
        data.Write("attribution_settings.json", c.settings);
        // A new capture for each case, so an earlier case's key error cannot count for this one.
        engine::LogCapture capture;
        AppsflyerController controller(MakeObject());
        controller.Init();
        EXPECT_NE(controller.GetUserID(), "");
        EXPECT_EQ(capture.Contains("Appsflyer dev key is invalid"), c.keyError);
        EXPECT_EQ(Records("init").back().data["receiver"].get<bool>(), c.receiver);
        EXPECT_EQ(Records("init").back().data["dev_key_present"].get<bool>(), !c.keyError);
    }
    EXPECT_EQ(Records("start").size(), 3u) << "started even with an empty key";
}

TEST_F(AppsflyerControllerTest, ConversionDataOnlyWritesToTheClientsLog) {
    data.Write("attribution_settings.json", R"({"dev_key": "k", "app_id": "a"})");
    // One entry for each of the four callbacks, with text that is not JSON among them, which must
    // be logged like the rest.
    data.Write("attribution_sim.json", R"({"conversions": [
        {"callback": "onConversionDataSuccess", "text": "{\"af_status\":\"Organic\"}"},
        {"callback": "onConversionDataFail", "text": "timeout"},
        {"callback": "onAppOpenAttribution", "text": "not json"},
        {"callback": "onAppOpenAttributionFailure", "text": "no link"}]})");
    engine::LogCapture quiet;
    AppsflyerController controller(MakeObject());
    controller.Init();
    Frames(2);
    std::vector<std::string> tags;
    for (const auto& r : Records("log")) {
        tags.push_back(r.data["tag"].get<std::string>());
        // The callbacks' lines are recorded on the worker thread, so code added to these callbacks
        // cannot count on running on the main thread.
        EXPECT_EQ(r.thread, "worker");
    }
    // Both the order of delivery and the tags matter, and the conversion callbacks are logged
    // under names different from their own.
    EXPECT_EQ(tags, (std::vector<std::string>{"didReceiveConversionData", "didReceiveConversionDataWithError",
                                              "onAppOpenAttribution", "onAppOpenAttributionFailure"}));
}

}  // namespace
