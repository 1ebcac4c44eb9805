// The advert manager with the main mediation network on the simulated SDK, on a stepped clock:
// guards and capping, the reload schedule, the full-screen lifecycle with its funnel, and the
// continuations' thread.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/store/PreferenceStore.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/ApplovinService/ApplovinControllerVesko.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpServiceDummy.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/mediation/MediationSdk.h"

using VeskoSDK::Ads::Runtime::AnalyticController;

namespace {

// The explicit std::string selects the text alternative of the variant that event parameters hold.
// Text("2") therefore matches a count sent as text, not the number 2.0.
std::variant<std::string, double> Text(const char* text) {
    return std::string(text);
}

// Shared start-up for the tests below. StartWith returns once the manager reports IsInit; whether
// an advert is ready is a separate matter, so tests that need one wait for it themselves.
class AdvertOperationsTest : public AdvertLayerTest {
  protected:
    // Writes the simulation, builds the layer, starts the networks and waits for both adverts.
    AdManager* StartWith(const std::string& mediation = "{}") {
        // The argument is pasted in as raw JSON, so it must be a complete object: {"rewarded": {}}
        // becomes the value of "mediation". The file is written before the layer is built and
        // started, so that the networks start with this script.
        data.Write("ads_simulation.json", R"({"mode": "headless", "mediation": )" + mediation + "}");
        auto* ads = MakeAdvertLayer();
        // Full-screen adverts only: no banner or MREC sends of their own in between.
        ads->_applovinConfig.bannerID.clear();
        ads->_applovinConfig.mrecID.clear();
        // Init comes after the ids are cleared, so start-up already sees them empty.
        ads->Init();
        RunUntil([&] { return ads->IsInit(); });
        return ads;
    }
    // Returns the live config, so a test can change a value and see it in the manager's next
    // answer. Call it after StartWith: it dereferences both the controller instance and its
    // config, and the config is null until the Firebase body has run.
    static VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig& Remote() {
        return *AnalyticController::Instance()->RemoteConfig();
    }
    // Runs whole frames at 60 per second, the 0.5 rounding to the nearest: Seconds(1.05f) is 63
    // frames and Seconds(0) none.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static platform::mediation::MediationSdk& sdk() { return platform::mediation::MediationSdk::Current(); }
};

// Follows one session through capping, a pause, the remote switch and the guard between
// full-screen adverts. The parts are not independent: each starts from the clocks and stamps the
// one before it left behind.
TEST_F(AdvertOperationsTest, GuardAndCappingFollowTheInGameClockThroughPauses) {
    auto* ads = StartWith();
    RunUntil([&] { return ads->IsInterstitialReady() && ads->IsRewardReady(); });
    Remote().inter_ad_capping_time = 120;
    // Stamps start at -100: capping 120 passes once the in-game clock reaches 20 s.
    Seconds(19 - ads->timerInGame());
    EXPECT_FALSE(ads->IsInterstitialPassCapping()) << "at " << ads->timerInGame();
    EXPECT_FALSE(ads->CanShowInterAds());
    Seconds(1.05f);
    EXPECT_TRUE(ads->IsInterstitialPassCapping()) << "at " << ads->timerInGame();
    EXPECT_TRUE(ads->CanShowInterAds());

    // Pause 60 s: the in-game clock stands still then and for 0.5 s of game time after the resume.
    const float before = ads->timerInGame(), appBefore = ads->timer();
    engine.SetPaused(true);
    EXPECT_TRUE(ads->isPause());
    Seconds(60);
    engine.SetPaused(false);
    // 28 frames are about 0.47 s, still inside the half second in which the clock is held. The 10
    // that follow make 38, about 0.63 s, by which time the pause has ended and the clock runs
    // again.
    Frames(28);
    EXPECT_FLOAT_EQ(ads->timerInGame(), before);
    EXPECT_GT(ads->timer(), appBefore) << "the app clock keeps adding scaled time";
    Frames(10);
    EXPECT_FALSE(ads->isPause());
    EXPECT_GT(ads->timerInGame(), before);

    // A remote switch turns interstitials off without a restart; nothing is sent.
    Remote().inter_ad_on = false;
    EXPECT_FALSE(ads->CanShowInterAds());
    // No frame runs between this count and the checks, so the refusal has to call the failure
    // continuation inside ShowInterstitial itself, without an event.
    const size_t sent = Events().size();
    int failed = 0;
    ads->ShowInterstitial(
        {}, [&] { ++failed; }, "Tea Break", false);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Events().size(), sent);
    Remote().inter_ad_on = true;

    // Requests 1.0 s apart on the in-game clock are refused, 1.2 s apart pass.
    struct Step {
        float wait;
        bool passes;
    };
    ads->ShowReward({}, {}, "hint_popup", "hint_watch_ads");
    float start = ads->lastTimeShowFullScreenAd();
    EXPECT_FLOAT_EQ(start, ads->timerInGame()) << "a rewarded start stamps";
    RunUntil([&] { return sdk().IsFullScreenAdShowing(); });
    RunUntil([&] { return !sdk().IsFullScreenAdShowing(); }, 600);
    Frames(40);  // past the 0.5 s after the resume
    // The first step asks at once. The advert took many frames, but the in-game clock hardly moved
    // from the stamp, so the guard still refuses. The second step's 1.2 s come on top of whatever
    // had passed by then.
    for (Step step : {Step{0.0f, false}, Step{1.2f, true}}) {
        const float stamp = ads->lastTimeShowFullScreenAd();
        Seconds(step.wait);
        EXPECT_EQ(ads->CanShowFullScreenAd(), step.passes)
            << step.wait << " s after the stamp " << stamp << " (clock " << ads->timerInGame() << ")";
    }
    // With capping ignored the capped stamp stays.
    RunUntil([&] { return ads->IsInterstitialReady(); });
    // The last argument of ShowInterstitial lifts the capping. Such a show moves the full-screen
    // stamp, which every later advert is measured against, but not the interstitial stamp, so it
    // does not use up the player's next capped slot.
    const float capped = ads->lastTimeShowInterAd();
    ads->ShowInterstitial({}, {}, "Resume ads", true);
    EXPECT_FLOAT_EQ(ads->lastTimeShowInterAd(), capped);
    EXPECT_FLOAT_EQ(ads->lastTimeShowFullScreenAd(), ads->timerInGame());
    int refused = 0;
    ads->ShowInterstitial(
        {}, [&] { ++refused; }, "Tea Break", false);
    // No in-game time has passed since the show above stamped the full-screen clock, so this
    // second request is turned away at once.
    EXPECT_EQ(refused, 1) << "within the guard";
}

TEST_F(AdvertOperationsTest, FailedLoadsWaitTwoToThirtyTwoSecondsAndASuccessStartsOver) {
    // Each load uses up one script entry. Loads 1 to 7 are six failures and a fill; after the
    // show, load 8 fails and load 9 fills.
    auto* ads = StartWith(R"({"interstitial": {"fill_script": ["no_fill", "no_fill", "no_fill", "no_fill",
        "no_fill", "no_fill", "fill", "no_fill", "fill"], "duration_s": 1}})");
    std::vector<float> loads;
    // The first load ran at initialisation, before this subscription.
    loads.push_back(0);
    auto sub =
        ads->mainAdMediation()->OnInterLoadRequest.Subscribe([&] { loads.push_back(engine::Time::time()); });
    // Stands in for the time of the first load, which nobody recorded. It replaces the 0 pushed
    // above, and the rounding of the gaps absorbs the few frames between the two moments.
    const float first = engine::Time::time();
    RunUntil([&] { return ads->IsInterstitialReady(); }, 60 * 120);
    ASSERT_EQ(loads.size(), 7u);
    std::vector<int> gaps;
    loads[0] = first;
    for (size_t i = 1; i < loads.size(); ++i)
        gaps.push_back(static_cast<int>(loads[i] - loads[i - 1] + 0.5f));
    // The wait doubles after each failure and stops at 32: the fifth failure reaches 32 and the
    // sixth, which would give 64, stays there.
    EXPECT_EQ(gaps, (std::vector<int>{2, 4, 8, 16, 32, 32}));

    // Ready: a load does not ask the SDK again.
    ads->mainAdMediation()->LoadInterstitial();
    Seconds(1);
    EXPECT_EQ(loads.size(), 7u);

    // Shown and closed: reloaded 0.5 s later; that load fails and waits 2 s again.
    ads->ShowInterstitial({}, {}, "Resume ads", true);
    // Index 7 is the reload after the close and index 8 its retry. A gap of 2 s instead of another
    // 32 shows that the fill at load 7 reset the failure count.
    RunUntil([&] { return loads.size() == 9; }, 60 * 20);
    EXPECT_EQ(static_cast<int>(loads[8] - loads[7] + 0.5f), 2);
    RunUntil([&] { return ads->IsInterstitialReady(); });
    // A reload that ends while an advert is ready loads nothing.
    ads->mainAdMediation()->ScheduleReloadInterstitial();
    // Longer than the longest wait of 32 s, so a load still pending from the schedule would have
    // been counted by now.
    Seconds(40);
    EXPECT_EQ(loads.size(), 9u);
}

// The main network's app-open path, which the game leaves to the second network: a failed load is
// tried again 7 s of game time later, a closed advert is loaded again at once.
TEST_F(AdvertOperationsTest, TheMainNetworksAppOpenAdvertsRetryAfterSevenSecondsAndReloadOnClose) {
    using VeskoSDK::Ads::Runtime::AdServices::ApplovinService::ApplovinControllerVesko;
    auto* ads = StartWith(R"({"app_open": {"fill_script": ["no_fill", "fill", "fill"], "duration_s": 1}})");
    // The app-open calls below are made on the concrete controller, so the service pointer is cast
    // and the test stops if another class is in place.
    auto* controller = dynamic_cast<ApplovinControllerVesko*>(ads->mainAdMediation());
    ASSERT_NE(controller, nullptr);
    // Counts what reached the SDK, read from its recorder. Loads of the other formats land in the
    // same records, hence the filter; a record without a format counts as no match.
    auto loads = [] {
        int n = 0;
        for (const auto& r : sdk().recorder().Records("load"))
            if (r.data.value("format", "") == "app_open") ++n;
        return n;
    };
    controller->LoadAOA();
    // The checks at 6.8 s and 7.3 s enclose the retry, so a delay that is clearly too short or too
    // long fails one of them.
    Seconds(6.8f);
    EXPECT_EQ(loads(), 1) << "no retry before 7 s";
    EXPECT_FALSE(controller->IsAOAReady());
    Seconds(0.5f);
    EXPECT_EQ(loads(), 2);
    RunUntil([&] { return controller->IsAOAReady(); });

    controller->ShowAOA();
    RunUntil([&] { return sdk().IsFullScreenAdShowing(); });
    ASSERT_TRUE(sdk().CloseFullScreenAd());
    RunUntil([&] { return loads() == 3; }, 60);
    EXPECT_EQ(loads(), 3) << "reloaded at the close";
}

// Checks the whole path of a capped interstitial: the events in order, the veil that covers the
// wait, the attribution events and the single success call. The reload after the close belongs to
// the expected events too.
TEST_F(AdvertOperationsTest, AnInterstitialRunsItsFunnelAndEndsInItsSuccessContinuation) {
    auto* ads = StartWith(R"({"interstitial": {"duration_s": 2}})");
    RunUntil([&] { return ads->IsInterstitialReady(); });
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"inters_request", "inters_request_success"}));
    EXPECT_EQ(Events()[0].parameters, Texts({{"connection", "online"},
                                             {"location", "FirstLoad"},
                                             {"accumulated_count", "1"},
                                             {"mediation", "applovin"}}));
    // The store holds the number the next event will carry, not how many were sent: one request
    // has gone out with "1", so 2 is waiting. The second request below then carries "2".
    EXPECT_EQ(engine::PreferenceStore::Main().GetInt("inters_request_count"), 2);
    Remote().inter_ad_capping_time = 0;

    // Taken after the first load's two events, so from + 0 is the call to show, from + 2
    // inters_available and from + 6 the request of the reload.
    const size_t from = Events().size();
    std::vector<std::string> trace;
    bool veilWhenShown = false;
    ads->ShowInterstitial(
        [&] {
            // The veil is read at the moment of the call, which proves it was already gone when
            // the game got control back, not merely some frames later.
            trace.push_back(std::string("success veil=") +
                            (canvas->IsAdLoadingPopupShowing() ? "on" : "off"));
        },
        [&] { trace.push_back("fail"); }, "Tea Break", false);
    veilWhenShown = canvas->IsAdLoadingPopupShowing();
    EXPECT_TRUE(veilWhenShown);
    RunUntil([&] { return sdk().IsFullScreenAdShowing(); });
    EXPECT_FALSE(canvas->IsAdLoadingPopupShowing()) << "the display hides the veil";
    EXPECT_TRUE(trace.empty());
    RunUntil([&] { return !trace.empty(); }, 600);
    EXPECT_EQ(trace, (std::vector<std::string>{"success veil=off"}));
    // One second covers the reload 0.5 s after the close, and gives a repeated continuation time
    // to show up in the trace.
    Frames(60);
    EXPECT_EQ(EventNames(from),
              (std::vector<std::string>{"inters_call_show", "inters_passed_capping_time", "inters_available",
                                        "inters_displayed", "ad_impression", "inters_completed",
                                        "inters_request", "inters_request_success"}));
    auto events = Events();
    EXPECT_EQ(events[from + 2].parameters, Texts({{"connection", "online"},
                                                  {"location", "Tea Break"},
                                                  {"accumulated_count", "1"},
                                                  {"mediation", "applovin"}}));
    EXPECT_EQ(events[from + 6].parameters[2].value, Text("2")) << "the second request";
    auto attribution = AttributionNames();
    // Compared from the end, so attribution events sent before this show do not matter. At least
    // three must exist for end() - 3 to be valid.
    EXPECT_EQ(std::vector<std::string>(attribution.end() - 3, attribution.end()),
              (std::vector<std::string>{"af_inter_logicgame", "af_inter_successfullyloaded",
                                        "af_inter_displayed"}));
    EXPECT_EQ(trace.size(), 1u) << "exactly once";
}

// Once a show is accepted, a display failure still ends in success so the game can go on; the
// failure continuation is for requests refused at the start. Rewarded adverts differ: their
// display failure ends in fail, as the FailsToDisplay case shows.
TEST_F(AdvertOperationsTest, AnInterstitialThatFailsToDisplayStillEndsInSuccessOnce) {
    auto* ads = StartWith(R"({"interstitial": {"display_script": ["fail"]}})");
    RunUntil([&] { return ads->IsInterstitialReady(); });
    int success = 0, fail = 0;
    ads->ShowInterstitial([&] { ++success; }, [&] { ++fail; }, "Resume ads", true);
    // Taken after the call, so the events sent inside ShowInterstitial are left out and the first
    // one counted is the display failure.
    const size_t from = Events().size();
    Frames(60);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(canvas->IsAdLoadingPopupShowing());
    EXPECT_EQ(EventNames(from)[0], "inters_show_failed");
}

TEST_F(AdvertOperationsTest, AnInterstitialNotReadySchedulesOneReload) {
    // The script covers the first load; the fill rate of 0 makes the later ones fail too, so no
    // advert becomes ready during the test.
    auto* ads = StartWith(R"({"interstitial": {"fill_script": ["no_fill"], "fill_rate": 0}})");
    Frames(5);
    ASSERT_FALSE(ads->IsInterstitialReady());
    Remote().inter_ad_capping_time = 0;
    int loads = 0;
    // Subscribed after the first load has already failed, so that load is not in the count.
    auto sub = ads->mainAdMediation()->OnInterLoadRequest.Subscribe([&] { ++loads; });
    Seconds(3);  // the failure's own reload after 2 s
    EXPECT_EQ(loads, 1);
    int fail = 0;
    ads->ShowInterstitial(
        {}, [&] { ++fail; }, "Tea Break", false);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(EventNames().back(), "inters_show_notready");
    ads->ShowInterstitial(
        {}, [&] { ++fail; }, "Tea Break", false);
    EXPECT_EQ(fail, 2);
    // The counter stood at 1 before the two requests and ends at 2. Had they started separate
    // timers next to the one already pending, it would have gone higher.
    Seconds(4.1f);
    EXPECT_EQ(loads, 2) << "one reload for both requests, after 4 s";
}

// One way a rewarded advert can end: the simulated behaviour, whether the test closes the advert
// itself, and the expected number of calls to each continuation. Zero for both means neither may
// run.
struct RewardCase {
    const char* name;
    const char* rewarded;  // the simulation's rewarded entry
    bool closeEarly;
    int success, fail;
    std::vector<std::string> funnel;  // after "rewarded_call_show"
};

class RewardedLifecycleTest : public AdvertOperationsTest,
                              public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedLifecycleTest, EndsInTheContinuationOfItsOutcome) {
    const RewardCase& c = GetParam();
    auto* ads = StartWith(std::string(R"({"rewarded": )") + c.rewarded + "}");
    RunUntil([&] { return ads->IsRewardReady(); });
    const size_t from = Events().size();
    int success = 0, fail = 0;
    // Starts true and can only turn false inside a continuation, so it also holds for the case in
    // which neither is called.
    bool onMain = true;
    ads->ShowReward(
        [&] {
            ++success;
            onMain = onMain && engine::MainThread::IsMainThread();
        },
        [&] {
            ++fail;
            onMain = onMain && engine::MainThread::IsMainThread();
        },
        "hint_popup", "hint_watch_ads");
    EXPECT_TRUE(canvas->IsAdLoadingPopupShowing());
    if (c.closeEarly) {
        RunUntil([&] { return sdk().IsFullScreenAdShowing(); });
        Frames(2);
        EXPECT_TRUE(sdk().CloseFullScreenAd());
    }
    // Outlasts the longest simulated advert, 5 s, so a reward that arrived late after an early
    // close would still be caught.
    Seconds(8);
    EXPECT_EQ(success, c.success);
    EXPECT_EQ(fail, c.fail);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(canvas->IsAdLoadingPopupShowing());
    auto names = EventNames(from);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "rewarded_call_show");
    names.erase(names.begin());
    EXPECT_EQ(names, c.funnel);
    EXPECT_EQ(Events()[from + 1].parameters, Texts({{"connection", "online"},
                                                    {"location", "hint_popup"},
                                                    {"accumulated_count", "1"},
                                                    {"mediation", "applovin"},
                                                    {"reward", "hint_watch_ads"}}));
}

// The two earned cases differ in when the simulation grants the reward, yet must give the same
// result. ClosedEarly closes a 5 s advert after two frames and expects neither continuation, while
// the test body still requires the veil to be gone. The names become part of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedLifecycleTest,
    ::testing::Values(
        RewardCase{"Earned",
                   R"({"duration_s": 2})",
                   false,
                   1,
                   0,
                   {"rewarded_available", "rewarded_ad_displayed", "ad_impression", "rewarded_ad_completed"}},
        RewardCase{"EarnedAfterClose",
                   R"({"duration_s": 2, "reward": "after_close"})",
                   false,
                   1,
                   0,
                   {"rewarded_available", "rewarded_ad_displayed", "ad_impression", "rewarded_ad_completed"}},
        RewardCase{"ClosedEarly",
                   R"({"duration_s": 5})",
                   true,
                   0,
                   0,
                   {"rewarded_available", "rewarded_ad_displayed", "ad_impression"}},
        RewardCase{"FailsToDisplay",
                   R"({"display_script": ["fail"]})",
                   false,
                   0,
                   1,
                   {"rewarded_available", "rewarded_show_failed"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdvertOperationsTest, RevenueCarriesTheRequestsPlacementAndCountersAreIndependent) {
    auto* ads = StartWith(R"({"rewarded": {"duration_s": 1, "revenue": 0.0012}})");
    RunUntil([&] { return ads->IsRewardReady(); });
    ads->ShowReward({}, {}, "hint_popup", "hint_watch_ads");
    Seconds(4);
    bool found = false;
    for (const auto& e : Events()) {
        if (e.name != "ad_impression") continue;
        found = true;
        for (const auto& p : e.parameters) {
            if (p.name == "placement") {
                EXPECT_EQ(p.value, Text("hint_popup"));
            }
            if (p.name == "ad_format") {
                EXPECT_EQ(p.value, Text("reward"));
            }
        }
    }
    EXPECT_TRUE(found);
    // The getter gives the number for the next event, so one event sent reads 2 and a name never
    // sent reads 1. For the request counter a lower bound is enough, because reloads may raise it
    // further.
    EXPECT_EQ(AdManager::GetAccumulatedCount("rewarded_ad_displayed"), 2);
    EXPECT_EQ(AdManager::GetAccumulatedCount("inters_displayed"), 1) << "never sent";
    EXPECT_GE(AdManager::GetAccumulatedCount("inters_request"), 2);
}

TEST_F(AdvertOperationsTest, OfflineFunnelEventsSayOffline) {
    // Set before StartWith, since the first load request goes out during start-up and its events
    // carry the connection state.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto* ads = StartWith();
    Frames(5);
    // Restored before the first ASSERT, which leaves the test on failure and would otherwise skip
    // this and pass the offline state on to later tests.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_FALSE(ads->IsInterstitialReady());
    auto names = EventNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[1], "inters_request_failed");
    EXPECT_EQ(Events()[1].parameters[0].value, Text("offline"));
}

// The simulated SDK answers from a worker thread, and the service has to hand its events over to
// the main thread before the manager and the game's continuations see them.
TEST_F(AdvertOperationsTest, CallbacksFromTheSdksThreadReachTheManagerOnTheMainThread) {
    auto* ads = StartWith();
    RunUntil([&] { return ads->IsInterstitialReady(); });
    std::vector<std::string> threads;
    auto record = [&] { threads.push_back(engine::MainThread::IsMainThread() ? "main" : "worker"); };
    auto* service = ads->mainAdMediation();
    auto a = service->OnInterAdDisplay.Subscribe(record);
    auto b = service->OnInterAdClose.Subscribe(record);
    auto c = service->OnAdPaid.Subscribe([&](auto) { record(); });
    bool successOnMain = false;
    ads->ShowInterstitial([&] { successOnMain = engine::MainThread::IsMainThread(); }, {}, "Resume ads",
                          true);
    Seconds(8);
    // One entry each for display, payment and close; a fourth would mean that one of them was
    // raised twice.
    EXPECT_EQ(threads, (std::vector<std::string>{"main", "main", "main"}));
    EXPECT_TRUE(successOnMain);
    // Gives the checks above their meaning: if the SDK had answered on the main thread, they would
    // pass without any handover.
    bool sawWorker = false;
    for (const auto& r : sdk().recorder().Records("ad_displayed"))
        sawWorker = sawWorker || r.thread == "worker";
    EXPECT_TRUE(sawWorker) << "the SDK itself answered from its own thread";
}

}  // namespace

namespace {

// An attribution service with a fixed id that counts its start.
class IdMmpService : public VeskoSDK::Ads::Runtime::AnalyticServices::MmpServiceDummy {
  public:
    explicit IdMmpService(std::string id) : id_(std::move(id)) {}
    // Counts instead of starting anything, so a test can tell whether and how often the controller
    // started attribution.
    void Init() override { ++inits; }
    std::string GetUserID() override { return id_; }
    int inits = 0;

  private:
    std::string id_;
};

TEST_F(AdvertOperationsTest, TheControllerSetsANonEmptyUserIdBeforeStartingTheSdk) {
    using VeskoSDK::Ads::Runtime::AdServices::ApplovinService::ApplovinControllerVesko;
    for (const char* id : {"", "user-7"}) {
        SCOPED_TRACE(id);
        auto mmp = std::make_shared<IdMmpService>(id);
        ApplovinControllerVesko controller({}, nullptr, mmp);
        // The recorder keeps what earlier steps and the previous pass wrote, so the operations of
        // this controller are those from this index on.
        const size_t before = sdk().recorder().Records().size();
        controller.Init();
        std::vector<std::string> ops;
        auto records = sdk().recorder().Records();
        for (size_t i = before; i < records.size(); ++i) ops.push_back(records[i].op);
        if (*id) {
            EXPECT_EQ(ops, (std::vector<std::string>{"set_user_id", "initialize_sdk"}));
        } else {
            EXPECT_EQ(ops, (std::vector<std::string>{"initialize_sdk"}));
        }
        // No frame has run since Init, so the SDK has not yet reported back. Waiting for IsInit
        // then shows exactly one start.
        EXPECT_EQ(mmp->inits, 0) << "attribution starts when the SDK is initialised";
        if (!*id) {
            RunUntil([&] { return controller.IsInit(); });
            EXPECT_EQ(mmp->inits, 1);
        }
    }
}

}  // namespace
