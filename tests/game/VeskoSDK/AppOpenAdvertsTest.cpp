// App-open adverts from the second network through the advert manager, on a stepped clock: the
// first load after the launch's remote-config wait, the retry after a failed load, the reload after
// a close, the capping on the app clock, and the check made on every return to the app.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobControllerVesko.h"
#include "game/VeskoSDK/Ads/Runtime/BackAppAds.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/admob/AdmobSdk.h"
#include "platform/mediation/MediationSdk.h"

using VeskoSDK::Ads::Runtime::AnalyticController;

namespace {

using Tolvarin::Manager::GameManager;

// The fixture the app-open tests share. Step and world are public because the table's lambdas
// stand outside the class and get it by reference, so they cannot reach the protected helpers such
// as Frames and RunUntil.
class AppOpenAdvertsTest : public AdvertLayerTest {
  public:
    // For the table's steps.
    void Step(int frames) { Frames(frames); }
    // Gives the table's steps the engine itself, which the splash-scene row needs to register and
    // load a scene.
    engine::Engine& world() { return engine; }

  protected:
    // The advert layer with both networks started on `admob` (the second network's simulation
    // section).
    AdManager* StartWith(const std::string& admob = "{}") {
        // The text is spliced in as it stands, so admob must be a complete JSON value such as {}
        // and not a bare list of fields. It is written before the layer is made and started, so
        // that both networks come up with these settings.
        data.Write("ads_simulation.json", R"({"mode": "headless", "admob": )" + admob + "}");
        gameManager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        // Without a registered GameManager the first app-open load does not come at all, as the
        // test without the registry shows, so this belongs before the layer starts.
        ServiceContainer::Global().Register<GameManager>(gameManager);
        auto* ads = MakeAdvertLayer();
        ads->Init();
        // Waits for both networks: the main one may be ready while the second, which serves the
        // app-open adverts, is still starting.
        RunUntil([&] { return ads->IsInit() && ads->backfillMediation()->IsInit(); });
        return ads;
    }
    // Ends the remote-config wait and lets the first app-open advert load.
    void EndRemoteWait(AdManager* ads) {
        // Opens the gate that holds back the first load. StartWith, or the same set-up by hand,
        // must have filled gameManager by now, because it is dereferenced unchecked.
        gameManager->SetEndWaitFirebaseRemote(true);
        RunUntil([&] { return ads->IsAoaReady(); });
    }
    // Turns seconds into frames of 1/60 s. The added half rounds to the nearest frame, because the
    // cast alone cuts the fraction off: 14.99 s is 899.4 frames and gives 899, while 0.51 s is
    // 30.6 frames and gives 31 instead of 30.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Shows the app-open advert and lets it close by itself.
    void ShowAndClose(AdManager* ads) {
        ads->ShowAoa();
        // Exact equality is possible because no frame runs between the show and this check, so the
        // clock cannot have moved on from the stamp.
        EXPECT_FLOAT_EQ(ads->lastTimeShowAoa(), ads->timer());
        // The opening has to be awaited first. Without it the next wait would already hold before
        // the advert came up, and the helper would return with nothing closed.
        RunUntil([&] { return admob().IsFullScreenAdShowing(); });
        RunUntil([&] { return !admob().IsFullScreenAdShowing(); }, 600);
        // Leaves room for what follows a close: the tests calling this count the replacement load
        // and ask whether it is ready straight afterwards.
        Frames(2);
    }
    static platform::admob::AdmobSdk& admob() { return platform::admob::AdmobSdk::Current(); }
    // Counts the load requests for app-open adverts only, since the second network serves other
    // formats through the same recorder. The count covers the whole test, so a reload shows up as
    // 2 and not as 1.
    static size_t AoaLoads() {
        size_t n = 0;
        for (const auto& r : admob().recorder().Records("load"))
            if (r.data["format"] == "app_open") ++n;
        return n;
    }
    // Like AoaLoads, but a show the SDK turned down is recorded too, with a "refused" entry, and
    // must not count as an advert shown.
    static size_t AoaShows() {
        size_t n = 0;
        for (const auto& r : admob().recorder().Records("show"))
            if (r.data["format"] == "app_open" && !r.data.contains("refused")) ++n;
        return n;
    }
    // Returns the live settings object, so a test changes a switch by assigning to it. Both
    // pointers are dereferenced unchecked, which is why the tests call this only once StartWith
    // has returned.
    static VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig& Remote() {
        return *AnalyticController::Instance()->RemoteConfig();
    }
    // A trip to the background of `seconds` host seconds (the frames still run, as the play
    // driver's `pause`/`resume` do), then a second for the return check.
    void Trip(float seconds) {
        engine.SetPaused(true);
        Seconds(seconds);
        engine.SetPaused(false);
        Seconds(1);
    }

    // Not owned here: the component belongs to the scene object it was added to. It stays null in
    // a test that sets up no game, and EndRemoteWait must not be called there.
    GameManager* gameManager = nullptr;
};

TEST_F(AppOpenAdvertsTest, TheFirstLoadWaitsForTheRemoteConfigWaitEvenAfterInitialisation) {
    auto* ads = StartWith();
    // Five seconds are 300 frames in which a load that ignored the remote wait would have had time
    // to show.
    Seconds(5);
    EXPECT_EQ(AoaLoads(), 0u) << "the second network is ready, the remote wait is not over";
    EXPECT_FALSE(ads->IsAoaReady());
    gameManager->SetEndWaitFirebaseRemote(true);
    Frames(1);
    EXPECT_EQ(AoaLoads(), 1u) << "checked once a frame";
    RunUntil([&] { return ads->IsAoaReady(); });
    // Becoming ready must not set off another load, so the count is still the one from the frame
    // after the wait ended.
    EXPECT_EQ(AoaLoads(), 1u);
}

TEST_F(AppOpenAdvertsTest, AFailedLoadIsTriedAgainAfterFifteenSecondsOfGameTime) {
    engine::LogCapture capture;
    // The script answers one load per entry: two plain no-fills, one answer with neither an advert
    // nor an error, and a fill at last. That makes four loads, the first and three retries.
    auto* ads = StartWith(R"({"app_open": {"fill_script": ["no_fill", "neither", "no_fill", "fill"]}})");
    gameManager->SetEndWaitFirebaseRemote(true);
    // One frame sends the first load and the next brings its answer, so the loop starts in the
    // frame in which the 15 s begin to count.
    Frames(2);
    // After each failed answer the next load comes at 15 s, not at 14.9 s.
    for (int i = 0; i < 3; ++i) {
        const size_t loads = AoaLoads();
        // 893 frames are 14.88 s and the 7 below make 900, exactly 15 s. The extra frame at the
        // loop's end takes the answer, so each pass starts from the same point as the first.
        Frames(893);  // 14.9 s after the answer's frame
        EXPECT_EQ(AoaLoads(), loads) << "retry " << i << " before 15 s";
        Frames(7);
        EXPECT_EQ(AoaLoads(), loads + 1) << "retry " << i << " at 15 s";
        Frames(1);  // the answer
    }
    EXPECT_TRUE(ads->IsAoaReady());
    // The two no-fill entries write this line, and the answer with neither part writes the other
    // one, so the three failures are told apart in the log.
    EXPECT_EQ(capture.Count("App open ad failed to load an ad with error : Code: 3, Message: No fill"), 2);
    EXPECT_EQ(capture.Count("Unexpected error: App open ad load event fired with  null ad and null error."),
              1);
    EXPECT_EQ(capture.Count("App open ad loaded with response : "), 1);
    // Forty seconds hold two more retry periods, so a timer left running after the fill would push
    // the count past 4.
    Seconds(40);
    EXPECT_EQ(AoaLoads(), 4u) << "a filled advert stops the retries";
}

TEST_F(AppOpenAdvertsTest, WithoutTheGamesRegistryNoAppOpenAdvertLoadsAndNoneIsBuilt) {
    data.Write("ads_simulation.json", R"({"mode": "headless"})");
    auto* ads = MakeAdvertLayer();  // a scene without the game, as the advert demo
    ads->Init();
    RunUntil([&] { return ads->backfillMediation()->IsInit(); });
    Seconds(5);
    // The holder is looked for by name among the scene's roots and not through
    // ServiceContainer::Global(), so the check does not itself go through the registry it expects
    // to be absent.
    EXPECT_EQ(engine.FindRoot(ServiceContainer::kGlobalHolderName), nullptr) << "the registry was not built";
    EXPECT_EQ(AoaLoads(), 0u);
}

TEST_F(AppOpenAdvertsTest, TheRetryStandsStillAtTimeScaleZero) {
    auto* ads = StartWith(R"({"app_open": {"fill_script": ["no_fill", "fill"]}})");
    gameManager->SetEndWaitFirebaseRemote(true);
    Frames(2);
    engine::Time::SetTimeScale(0);
    // Four times the retry period in frames, but no game time at all. A retry measured in real
    // time would have loaded again by now.
    Seconds(60);
    EXPECT_EQ(AoaLoads(), 1u);
    engine::Time::SetTimeScale(1);
    // The whole 15 s are still to run, because nothing counted while time stood still. 15.1 s are
    // 906 frames, a few more than the 900 needed.
    Seconds(15.1f);
    EXPECT_EQ(AoaLoads(), 2u);
    Frames(1);
    EXPECT_TRUE(ads->IsAoaReady());
}

TEST_F(AppOpenAdvertsTest, AClosedAdvertIsReplacedAtOnce) {
    auto* ads = StartWith(R"({"app_open": {"duration_s": 1}})");
    EndRemoteWait(ads);
    ShowAndClose(ads);
    // One load from the start and one for the replacement, which is already filled when
    // ShowAndClose returns.
    EXPECT_EQ(AoaLoads(), 2u);
    EXPECT_TRUE(ads->IsAoaReady());
}

TEST_F(AppOpenAdvertsTest, WithOnlyOneToShowAClosedAdvertIsNotReplaced) {
    auto* ads = StartWith(R"({"app_open": {"duration_s": 1}})");
    // Set while the remote-config wait still holds back the first load, so the flag is in place
    // for the whole life of the only advert.
    ads->_admobConfig->onlyShowAoaOnce = true;
    EndRemoteWait(ads);
    ShowAndClose(ads);
    EXPECT_EQ(AoaLoads(), 1u);
    EXPECT_FALSE(ads->IsAoaReady());
}

TEST_F(AppOpenAdvertsTest, AFailedShowOnlyLogsAndLoadsNothing) {
    engine::LogCapture capture;
    auto* ads = StartWith(R"({"app_open": {"display_script": ["fail"]}})");
    EndRemoteWait(ads);
    ads->ShowAoa();
    // Two full retry periods. A failed show treated like a failed load would have asked for
    // another advert by the end of it.
    Seconds(30);
    EXPECT_EQ(capture.Count("App open ad failed to open full screen content with error : Code: 104"), 1);
    EXPECT_EQ(AoaLoads(), 1u);
    // The advert that failed to open is used up all the same: it is not kept for a second attempt.
    EXPECT_FALSE(ads->IsAoaReady());
    // Not ready: only the line.
    capture.Clear();
    // Called on the second network's controller directly, past the manager's own conditions, so
    // that its answer to a missing advert is what gets logged.
    ads->backfillMediation()->ShowAOA();
    EXPECT_EQ(capture.Count("App open ad is not ready yet."), 1);
}

TEST_F(AppOpenAdvertsTest, CappingCountsTheAppClockWhichFollowsTheTimeScale) {
    auto* ads = StartWith(R"({"app_open": {"duration_s": 1}})");
    EndRemoteWait(ads);
    Remote().open_ad_capping_time = 30;
    ads->ShowAoa();
    // The counts below are told as 1 and then 2, so the test stops here if the first show did not
    // happen.
    ASSERT_EQ(AoaShows(), 1u);
    RunUntil([&] { return !admob().IsFullScreenAdShowing(); }, 600);
    RunUntil([&] { return ads->IsAoaReady(); });
    // The cap is measured from the show and not from the close, so both waits below are worked out
    // from this stamp.
    const float shownAt = ads->lastTimeShowAoa();
    // Time scale 0 holds the app clock: real minutes do not count.
    engine::Time::SetTimeScale(0);
    // Twice the 30 s cap passes in frames while the app clock stands still, so the cap must still
    // hold.
    Seconds(60);
    EXPECT_FALSE(ads->IsAoaPassedCappingTime());
    engine::Time::SetTimeScale(1);
    // Runs only what is left on the app clock: with the show stamped at 10 and the timer now at
    // 12, that is 27.5 s, ending half a second short of the cap.
    Seconds(shownAt + 29.5f - ads->timer());
    EXPECT_FALSE(ads->IsAoaPassedCappingTime());
    Trip(2);
    EXPECT_EQ(AoaShows(), 1u) << "a return 29.5 s after the last one on the app clock";
    // Worked out afresh from the current timer, so whatever the first trip added to the app clock
    // is already taken off.
    Seconds(shownAt + 31 - ads->timer());
    Trip(2);
    EXPECT_EQ(AoaShows(), 2u) << "a return after 31 s";
}

// One row of the return table: what happens before the trip to the background, and whether the
// return then shows an advert.
struct ReturnCase {
    const char* name;
    std::function<void(AppOpenAdvertsTest&, VeskoSDK::Ads::Runtime::AdManager&)> before;
    bool shown;
    // Comes last and has a default, so only the row that turns app-open adverts off needs to name
    // it.
    bool openAdOn = true;
};

// Names the case in test listings (instead of its bytes).
void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the fixture with the table; since it derives from AppOpenAdvertsTest, the test can pass
// itself to a row's step as the world.
class ReturnToAppTest : public AppOpenAdvertsTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnToAppTest, AReturnToTheAppShowsAnAppOpenAdvertUnlessSomethingJustHappened) {
    const ReturnCase& c = GetParam();
    auto* ads = StartWith();
    EndRemoteWait(ads);
    Remote().open_ad_on = c.openAdOn;
    Seconds(3);  // past the 0.5 s after start-up
    // Runs with an advert loaded and the start-up time past, so a refused return can only come
    // from this step or from the row's switch.
    c.before(*this, *ads);
    Trip(3);
    // Trip ends one second after the return. The advert is expected to be still on screen then, so
    // the next line relies on the simulated advert lasting longer than that.
    EXPECT_EQ(AoaShows(), c.shown ? 1u : 0u);
    EXPECT_EQ(admob().IsFullScreenAdShowing(), c.shown);
}

void Nothing(AppOpenAdvertsTest&, VeskoSDK::Ads::Runtime::AdManager&) {}

// The name generator uses each row's name as the test's name, so the names must be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnToAppTest,
    ::testing::Values(ReturnCase{"APlainTrip", Nothing, true}, ReturnCase{"OpenAdOff", Nothing, false, false},
                      ReturnCase{"BlockedJustBefore",
                                 [](AppOpenAdvertsTest& world, VeskoSDK::Ads::Runtime::AdManager& manager) {
                                     // This row and the next bracket the length of the block: a
                                     // trip begun 1.0 s after it is still refused and one begun
                                     // 1.3 s after it is not.
                                     manager.BlockAoaWhenBackApp();
                                     world.Step(60);  // 1.0 s
                                 },
                                 false},
                      ReturnCase{"BlockedLongEnoughBefore",
                                 [](AppOpenAdvertsTest& world, VeskoSDK::Ads::Runtime::AdManager& manager) {
                                     manager.BlockAoaWhenBackApp();
                                     world.Step(78);  // 1.3 s
                                 },
                                 true},
                      ReturnCase{"AnInterstitialJustClosed",
                                 [](AppOpenAdvertsTest& world, VeskoSDK::Ads::Runtime::AdManager& manager) {
                                     // An interstitial of the main network, with empty callbacks.
                                     // The test counts shows on the second network only, so this
                                     // advert is not mistaken for an app-open one.
                                     manager.ShowInterstitial({}, {}, "test", true);
                                     auto& max = platform::mediation::MediationSdk::Current();
                                     for (int i = 0; i < 600 && !max.IsFullScreenAdShowing(); ++i)
                                         world.Step(1);
                                     // Its own close is a return to the app: the check finds the advert's
                                     // stamp.
                                     for (int i = 0; i < 600 && max.IsFullScreenAdShowing(); ++i)
                                         world.Step(1);
                                     world.Step(30);
                                 },
                                 false},
                      ReturnCase{"ABannerClickJustBefore",
                                 [](AppOpenAdvertsTest& world, VeskoSDK::Ads::Runtime::AdManager& manager) {
                                     auto& max = platform::mediation::MediationSdk::Current();
                                     manager.ShowNormalBanner();
                                     world.Step(2);
                                     // The click itself takes the app away for a moment and back.
                                     max.ClickView(platform::adsim::AdFormat::Banner, "banner");
                                     // Two seconds, longer than the 1.3 s after which a plain
                                     // block has lapsed, so a banner click holds off the advert
                                     // for longer than that.
                                     world.Step(120);
                                 },
                                 false},
                      ReturnCase{"InTheSplashScene",
                                 [](AppOpenAdvertsTest& world, VeskoSDK::Ads::Runtime::AdManager&) {
                                     // The scene is empty because only its name matters here; the
                                     // two steps give the load time to take effect before the
                                     // trip.
                                     world.world().RegisterScene("SplashScene", [] {});
                                     world.world().LoadScene("SplashScene");
                                     world.Step(2);
                                 },
                                 false}),
    [](const ::testing::TestParamInfo<ReturnCase>& param) { return std::string(param.param.name); });

TEST_F(AppOpenAdvertsTest, WithOpenAdOffOnlyTheReturnHelperShowsWithTheBannerOutOfTheWay) {
    auto* ads = StartWith();
    EndRemoteWait(ads);
    Remote().open_ad_on = false;
    ads->ShowNormalBanner();
    EXPECT_TRUE(ads->CanShowAoaResume());
    // With the switch off the manager's ordinary way shows nothing, although an advert is loaded
    // and CanShowAoaResume holds. The helper below therefore has to take another way.
    ads->ShowAoa();
    EXPECT_EQ(AoaShows(), 0u);

    auto* object = engine::SceneObject::Create("BackAppAds");
    auto* helper = object->AddComponent<VeskoSDK::Ads::Runtime::BackAppAds>();
    // Starts inactive to prove that ShowAoa wakes its own object; once the advert has been shown
    // the object is inactive again.
    object->SetActive(false);
    helper->ShowAoa();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(ads->BannerIsShow()) << "moved out of the way at once";
    // 29 frames are 0.48 s and the two after them make 0.52 s, so the half second ends between the
    // two checks.
    Frames(29);
    EXPECT_EQ(AoaShows(), 0u);
    Frames(2);  // half a second of real time
    EXPECT_EQ(AoaShows(), 1u);
    EXPECT_EQ(AttributionNames().back(), "af_appopen_displayed");
    EXPECT_TRUE(ads->BannerIsShow()) << "asked for again at the end of that frame";
    // Moving the banner away and back must leave no MREC record behind, or a popup closing later
    // would undo the wrong state.
    EXPECT_TRUE(ads->mrecDataStack().empty());
    EXPECT_FALSE(object->activeSelf());
}

// An event's parameters as one line: "name=value ..." (numbers with 9 digits).
std::string Line(const std::vector<platform::analytics::Parameter>& parameters) {
    std::string line;
    for (const auto& p : parameters) {
        line += p.name + "=";
        // A value is either text or a double; std::get throws for any other type, so a parameter
        // of a new type fails loudly here.
        if (const auto* text = std::get_if<std::string>(&p.value))
            line += *text;
        else
            line += fmt::format("{:.9f}", std::get<double>(p.value));
        line += " ";
    }
    return line;
}

// Both networks' revenue reaches analytics as dollars of one impression.
TEST_F(AppOpenAdvertsTest, RevenueOfBothNetworksIsSentInDollars) {
    // Written by hand because StartWith fills in only the second network's section. Both networks
    // get the same amount, so equal values must come out although AdMob's SDK reports in
    // millionths, where 0.012345 dollars are 12345.
    data.Write("ads_simulation.json", R"({"mode": "headless",
        "mediation": {"interstitial": {"revenue": 0.012345, "networks": ["NetM"], "duration_s": 1}},
        "admob": {"app_open": {"revenue": 0.012345, "duration_s": 1}}})");
    gameManager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceContainer::Global().Register<GameManager>(gameManager);
    auto* ads = MakeAdvertLayer();
    ads->Init();
    // Waits for the interstitial as well, since it is shown later in this test and must be loaded
    // by then.
    RunUntil([&] { return ads->IsInit() && ads->IsInterstitialReady(); });
    EndRemoteWait(ads);
    Seconds(2);
    // The app-open advert goes first and the interstitial second; the expected rows stand in that
    // order.
    ShowAndClose(ads);
    Seconds(2);
    ads->ShowInterstitial({}, {}, "test", true);
    RunUntil([&] { return !platform::mediation::MediationSdk::Current().IsFullScreenAdShowing(); }, 600);
    Seconds(1);
    std::vector<std::string> revenue;
    for (const auto& e : Events()) {
        // The banner's and the MREC's are not this test's.
        auto format = std::find_if(e.parameters.begin(), e.parameters.end(),
                                   [](const auto& p) { return p.name == "ad_format"; });
        // The end check has to come before format is dereferenced, because an impression may lack
        // the parameter. The format is compared as a whole parameter value, so a number never
        // equals the text.
        if (e.name == "ad_impression" && format != e.parameters.end() &&
            (format->value == platform::analytics::Parameter{"", std::string("aoa")}.value ||
             format->value == platform::analytics::Parameter{"", std::string("interstitial")}.value))
            revenue.push_back(Line(e.parameters));
    }
    // Builds the expected line through the same Line function, so the order of the parameters is
    // checked along with their values.
    auto row = [](const char* platform, const char* source, const char* unit, const char* format,
                  const char* placement) {
        return Line({{"ad_platform", std::string(platform)},
                     {"ad_source", std::string(source)},
                     {"ad_unit_name", std::string(unit)},
                     {"ad_format", std::string(format)},
                     {"placement", std::string(placement)},
                     {"value", 0.012345},
                     {"currency", std::string("USD")}});
    };
    // The app-open row has no placement, while the interstitial's "test" is the one passed to
    // ShowInterstitial and NetM is the network named in the simulation settings.
    EXPECT_EQ(revenue, (std::vector<std::string>{
                           row("Admob", "admob", platform::admob::AdmobSdk::kTestAppOpenUnit, "aoa", ""),
                           row("Applovin", "NetM", "inter", "interstitial", "test")}));
}

}  // namespace
