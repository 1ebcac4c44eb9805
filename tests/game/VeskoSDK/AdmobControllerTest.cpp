// The second network's controller over its SDK stand-in, without the manager: initialisation, the
// MREC's position, the banner request, revenue conversion, and the full-screen reloads.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobControllerVesko.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobExtension.h"
#include "platform/StandInTestWorld.h"
#include "platform/admob/AdmobSdk.h"

namespace {

using namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService;
using VeskoSDK::Ads::Core::AdService;
using VeskoSDK::Ads::Core::MediationNetwork;

// Gives the tests a simulated SDK and, through Started(), a controller that has finished
// initialising. Tests that need other conditions write their own simulation file over the one from
// SetUp, and must do so before the controller's Init.
class AdmobControllerTest : public StandInTest {
  protected:
    void SetUp() override { data.Write("ads_simulation.json", R"({"mode": "headless"})"); }
    // The fixture owns the controller, so the returned reference is dead once `controller` is
    // reset.
    AdmobControllerVesko& Started() {
        config = std::make_shared<AdmobConfig>();
        config->Reset();
        controller = std::make_unique<AdmobControllerVesko>(config, nullptr);
        controller->Init();
        // One frame for the SDK to complete and one for the controller's follow-up work.
        Frames(2);
        EXPECT_TRUE(controller->IsInit());
        return *controller;
    }
    static platform::admob::AdmobSdk& sdk() { return platform::admob::AdmobSdk::Current(); }
    // The records `op` of the MREC or banner views.
    static std::vector<nlohmann::ordered_json> ViewRecords(const char* op, const char* format) {
        // Works for any advert format, as long as every record of `op` carries a format field. The
        // records stay in the order they were made, so back() is the latest.
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : sdk().recorder().Records(op))
            if (r.data["format"] == format) out.push_back(r.data);
        return out;
    }

    std::shared_ptr<AdmobConfig> config;
    std::unique_ptr<AdmobControllerVesko> controller;
};

TEST_F(AdmobControllerTest, InitialisationLogsEveryAdapterAtTheNextFrameThenReportsIt) {
    data.Write("ads_simulation.json", R"({"mode": "headless", "admob": {"adapters": [
        {"name": "NetX", "ready": true}, {"name": "NetY", "ready": false}]}})");
    engine::LogCapture capture;
    int finished = 0;
    AdmobControllerVesko c(std::make_shared<AdmobConfig>(), nullptr);
    auto sub = c.OnAdServiceInitializeFinished.Subscribe([&] { ++finished; });
    c.Init();
    // Initialisation completes in two stages: the flag is already set after this frame, but the
    // adapter log lines and the finished event come one frame later.
    Frames(1);
    EXPECT_TRUE(c.IsInit()) << "set where the SDK completes";
    EXPECT_EQ(finished, 0) << "the rest waits for the next frame";
    Frames(1);
    EXPECT_EQ(finished, 1);
    auto texts = capture.Texts();
    const std::vector<std::string> expected = {"Initialization Admob Complete",
                                               "Adapter: NetX is initialized.", "Adapter: NetY not ready."};
    // Other log lines may come before or after, but the three expected ones must follow each other
    // directly in this order.
    auto first = std::find(texts.begin(), texts.end(), expected[0]);
    ASSERT_NE(first, texts.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 3), expected);
    auto config = sdk().recorder().Records("set_request_configuration");
    ASSERT_EQ(config.size(), 1u);
    EXPECT_EQ(config[0].data["tag_for_child_directed_treatment"], -1);
    EXPECT_EQ(config[0].data["test_device_ids"].size(), 1u);
}

TEST_F(AdmobControllerTest, WithoutAConfigNothingStarts) {
    engine::LogCapture capture;
    AdmobControllerVesko c(nullptr, nullptr);
    c.Init();
    c.LoadAOA();
    Frames(3);
    // Init and LoadAOA are both called without a config, yet the error appears once and no request
    // to initialise reaches the SDK.
    EXPECT_EQ(capture.Count("Admob config is null, unable to start"), 1);
    EXPECT_FALSE(c.IsInit());
    EXPECT_TRUE(sdk().recorder().Records("initialize").empty());
}

TEST_F(AdmobControllerTest, AnswersThatComeAfterTheControllerIsGoneGoNowhere) {
    // Arranges two pending callbacks: the first app-open load fails, which leaves a retry waiting,
    // while the interstitial's answer needs half a second.
    data.Write("ads_simulation.json",
               R"({"mode": "headless", "admob": {"app_open": {"fill_script": ["no_fill"]},
        "interstitial": {"load_latency_s": 0.5}}})");
    auto& c = Started();
    c.LoadAOA();
    c.LoadInterstitial();
    c.LoadMrec();
    Frames(1);  // the app-open failure: a retry waits
    // From here on `c` refers to a destroyed object, so the checks below read only the SDK's
    // records.
    controller.reset();
    Frames(60 * 20);
    // Proves that the late answer really was delivered after the controller had gone; otherwise
    // the test would show nothing.
    EXPECT_EQ(ViewRecords("ad_loaded", "interstitial").size(), 1u) << "the interstitial's answer came";
    EXPECT_EQ(ViewRecords("load", "app_open").size(), 1u) << "no retry without the controller";
}

TEST_F(AdmobControllerTest, OneAppOpenLoadAtATimeAndAReplacedAdvertIsDestroyed) {
    // The two extra calls are dropped because a load is in flight. Once that load has been
    // answered, another is accepted even though an advert is already held.
    auto& c = Started();
    c.LoadAOA();
    c.LoadAOA();
    c.LoadAOA();
    EXPECT_EQ(ViewRecords("load", "app_open").size(), 1u) << "one load in flight";
    Frames(1);
    // Kept only for comparing addresses, because the advert it points to is destroyed when its
    // replacement arrives.
    const auto* first = c.appOpenAd();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ViewRecords("destroy", "app_open").empty());
    c.LoadAOA();
    Frames(1);
    EXPECT_EQ(ViewRecords("load", "app_open").size(), 2u);
    EXPECT_NE(c.appOpenAd(), first);
    EXPECT_EQ(ViewRecords("destroy", "app_open").size(), 1u) << "the replaced advert";
    EXPECT_TRUE(c.IsAOAReady());
}

TEST_F(AdmobControllerTest, TheMrecIsCreatedAtItsCustomPositionTruncatedOrAtTheConfiguredOne) {
    struct Case {
        // Empty means SetMrecPosition is never called. The pair (-10000, -10000) counts as no
        // custom position either, so that case falls back to the configured edge.
        std::optional<engine::Vec2> custom;
        platform::admob::AdPosition configured;
        // Only the keys listed here are compared with the creation record.
        nlohmann::ordered_json where;
    };
    const std::vector<Case> cases = {
        {std::nullopt, platform::admob::AdPosition::Bottom, {{"position", "bottom"}}},
        {std::nullopt, platform::admob::AdPosition::Top, {{"position", "top"}}},
        {engine::Vec2{120.7f, 300.2f}, platform::admob::AdPosition::Bottom, {{"x", 120}, {"y", 300}}},
        {engine::Vec2{-0.5f, -7.9f}, platform::admob::AdPosition::Bottom, {{"x", 0}, {"y", -7}}},  // toward 0
        {engine::Vec2{-10000, -10000}, platform::admob::AdPosition::Bottom, {{"position", "bottom"}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        auto cfg = std::make_shared<AdmobConfig>();
        cfg->Reset();
        // Set after Reset(), so that the case's own value is the one in force.
        cfg->mrecAdPosition = cases[i].configured;
        AdmobControllerVesko c(cfg, nullptr);
        if (cases[i].custom) c.SetMrecPosition(*cases[i].custom);
        c.LoadMrec();
        auto created = ViewRecords("create", "mrec");
        // The recorder outlives each controller, so records pile up over the cases: after case i
        // there must be i + 1.
        ASSERT_EQ(created.size(), i + 1) << i;
        for (const auto& [key, value] : cases[i].where.items())
            EXPECT_EQ(created.back()[key], value) << i << " " << key;
        // Neither Init nor a frame step has run here, so creation and the hidden state are both in
        // place when LoadMrec returns.
        EXPECT_FALSE(c.mrecView()->state().visible) << "an MREC is loaded hidden";
    }
}

TEST_F(AdmobControllerTest, ACollapsibleRequestAsksForItWhileTheRevenueTypeFollowsTheAsset) {
    struct Case {
        // Two independent switches: the first decides what the request's extras ask for, the
        // second how the revenue is labelled. With only the first set, a collapsible banner is
        // requested but reported as a plain one.
        bool collapsibleRequest, collapsibleAsset;
        const char* extras;
        AdService::AdType type;
    };
    for (const Case& k : {Case{false, false, "{}", AdService::AdType::banner},
                          Case{true, false, R"({"collapsible":"bottom"})", AdService::AdType::banner},
                          Case{false, true, "{}", AdService::AdType::banner_collapsible}}) {
        auto cfg = std::make_shared<AdmobConfig>();
        cfg->Reset();
        cfg->bannerIsCollapsible = k.collapsibleAsset;
        AdmobControllerVesko c(cfg, nullptr);
        c.Init();
        Frames(2);
        std::vector<AdService::AdValue> paid;
        // Subscribed before the load, because the payment arrives within the single frame stepped
        // below.
        auto sub = c.OnAdPaid.Subscribe([&](AdService::AdValue v) { paid.push_back(v); });
        c.SetBannerIsCollapsible(k.collapsibleRequest);
        c.LoadBanner();
        Frames(1);
        auto loads = ViewRecords("load", "banner");
        ASSERT_FALSE(loads.empty());
        // Compared as parsed JSON, so spacing in the text does not matter.
        EXPECT_EQ(loads.back()["extras"], nlohmann::ordered_json::parse(k.extras));
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].adType, k.type);
        EXPECT_EQ(paid[0].adIdentifier, AdmobConfig::bannerIdTest);
        c.DestroyBanner();
    }
}

TEST_F(AdmobControllerTest, PaidMicrosBecomeDollarsOfTheAdmobPlatform) {
    struct Case {
        int64_t micros;
        const char* currency;
        AdService::AdType type;
        double value;
    };
    for (const Case& k : {Case{12345, "USD", AdService::AdType::aoa, 0.012345},
                          Case{2500, "USD", AdService::AdType::native, 0.0025},
                          Case{1000000, "EUR", AdService::AdType::reward, 1.0},
                          Case{0, "USD", AdService::AdType::banner, 0}}) {
        // One unit is a million micros, so 12345 becomes 0.012345. The type and the unit id are
        // passed through unchanged, while platform and network are fixed to this SDK.
        const auto v = AdmobExtension::ConvertToBaseAdValue({k.micros, k.currency}, k.type, "unit-1");
        EXPECT_DOUBLE_EQ(v.value, k.value) << k.micros;
        EXPECT_EQ(v.adType, k.type);
        EXPECT_EQ(v.adPlatform, MediationNetwork::Admob);
        EXPECT_EQ(v.adNetwork, "admob");
        EXPECT_EQ(v.adIdentifier, "unit-1");
        EXPECT_EQ(v.adCurrency, "USD") << "the SDK's own code is not used";
        EXPECT_TRUE(v.placement.empty());
    }
}

TEST_F(AdmobControllerTest, AClosedInterstitialIsReloadedHalfASecondLaterAfterItsCloseNotice) {
    data.Write("ads_simulation.json",
               R"({"mode": "headless", "admob": {"interstitial": {"duration_s": 1}}})");
    auto& c = Started();
    std::vector<std::string> seen;
    double closedAt = 0;
    auto closed = c.OnInterAdClose.Subscribe([&] {
        seen.push_back("close");
        closedAt = engine::Time::timeAsDouble();
    });
    auto shown = c.OnInterAdDisplay.Subscribe([&] { seen.push_back("display"); });
    c.LoadInterstitial();
    Frames(1);
    ASSERT_TRUE(c.IsInterstitialReady());
    c.ShowInterstitial();
    // Stops on the very frame of the close notice, so a reload made together with it would already
    // show in the count taken next.
    for (int i = 0; i < 120 && seen.size() < 2; ++i) Frames(1);
    ASSERT_EQ(seen, (std::vector<std::string>{"display", "close"}));
    const size_t loads = ViewRecords("load", "interstitial").size();
    EXPECT_EQ(loads, 1u) << "no reload with the close notice";
    // Half a second is 30 frames. If no reload came, the loop would end after 200 frames and the
    // elapsed time would fail the check.
    for (int i = 0; i < 200 && ViewRecords("load", "interstitial").size() == loads; ++i) Frames(1);
    EXPECT_NEAR(engine::Time::timeAsDouble() - closedAt, 0.5, 1e-4) << "half a second of game time";
}

}  // namespace
