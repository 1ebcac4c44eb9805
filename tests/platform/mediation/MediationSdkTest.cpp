/*
 * Drives the simulated mediation SDK through initialising, loading and showing, and checks its
 * answers, their timing, their thread and its log. Each test writes a simulation file or takes the
 * defaults, makes calls, steps frames so that the answers can come, and then compares traces,
 * records or frame counts. The file has to be in place before the SDK is first used. The timing
 * tests build an engine of their own for each case instead of using the fixture, as each case
 * needs its own file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/StandInTestWorld.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationTrace.h"

using namespace platform::mediation;
using Lines = std::vector<std::string>;

namespace {

class MediationSdkTest : public StandInTest {
  protected:
    MediationSdk& sdk() { return MediationSdk::Current(); }
    // Initialises the SDK and lets its answer come.
    void Initialised() {
        // A failed ASSERT in here ends this helper alone; the calling test goes on.
        sdk().InitializeSdk();
        Frames(1);
        ASSERT_TRUE(sdk().IsInitialized());
    }
    // The ops of ads.jsonl, in order.
    Lines FileOps() {
        Lines ops;
        for (const auto& line : data.ReadLines(MediationSdk::kLogFileName)) ops.push_back(line["op"]);
        return ops;
    }
};

TEST_F(MediationSdkTest, AScriptedFillSequenceIsPlayedInOrderThenEveryLoadFills) {
    data.Write("ads_simulation.json", R"({"mediation": {"interstitial": {
        "fill_script": ["no_fill", "network_error", "timeout", "fill", "no_fill"], "networks": ["Net1"]}}})");
    MediationTrace trace(sdk());
    Initialised();
    trace.Take();
    Lines seen;
    // Six loads meet a script of five entries, so the last one finds the script used up and fills.
    for (int i = 0; i < 6; ++i) {
        sdk().LoadInterstitial("inter-1");
        Frames(1);
        // Collected before the advert is shown, so seen holds load answers alone. The lines from
        // showing and closing are dropped by the Take further down.
        for (auto& l : trace.Take()) seen.push_back(l);
        if (sdk().IsInterstitialReady("inter-1")) {  // use it up, so the next load loads anew
            sdk().ShowInterstitial("inter-1");
            Frames(1);
            sdk().CloseFullScreenAd();
            Frames(1);
            trace.Take();
        }
    }
    EXPECT_EQ(seen,
              (Lines{"load_failed inter-1 204", "load_failed inter-1 -1000", "load_failed inter-1 -1001",
                     "loaded inter-1 Net1", "load_failed inter-1 204", "loaded inter-1 Net1"}));
}

TEST_F(MediationSdkTest, ASeededFillRateGivesTheSameSessionEveryTime) {
    data.Write("ads_simulation.json", R"({"mediation": {"seed": 7, "rewarded": {"fill_rate": 0.5}}})");
    MediationTrace trace(sdk());
    Initialised();
    trace.Take();
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
        sdk().LoadRewardedAd("rw");
        Frames(1);
        bool filled = sdk().IsRewardedAdReady("rw");
        pattern += filled ? 'F' : '-';
        if (filled) {
            sdk().ShowRewardedAd("rw");
            Frames(1);
            sdk().CloseFullScreenAd();
            Frames(1);
        }
    }
    const auto fills = std::count(pattern.begin(), pattern.end(), 'F');
    // About 20 of the 40 loads should fill at a rate of 0.5. Accepting 11 to 29 rules out a rate
    // that is ignored, without depending on the exact draws.
    EXPECT_GT(fills, 10) << pattern;
    EXPECT_LT(fills, 30) << pattern;
    // The same seed replays the same draws.
    platform::adsim::NetworkSimulation sim = sdk().simulation();
    platform::adsim::Outcomes again(sim);
    std::string replay;
    // Makes the same requests in the same order as the session above: a load, then a display if it
    // filled. Leaving out the display would no longer repeat the session's sequence.
    for (int i = 0; i < 40; ++i) {
        bool filled =
            again.NextLoad(platform::adsim::AdFormat::Rewarded).outcome == platform::adsim::LoadOutcome::Fill;
        replay += filled ? 'F' : '-';
        if (filled) again.NextDisplay(platform::adsim::AdFormat::Rewarded);
    }
    EXPECT_EQ(pattern, replay);
}

TEST(MediationSdkTimingTest, LoadsAnswerAfterTheirLatencyInHostSecondsEvenWhilePaused) {
    struct Case {
        const char* file;
        bool paused;
        float timeScale;
        int framesUntilAnswer;  // at 60 frames per second
    };
    // Frames are the latency times 60: 0.5 s gives 30 whether the app runs, is paused or has a
    // time scale of 0, and the pair of ones gives 60.
    const Case cases[] = {
        {R"({})", false, 1, 1},  // headless: the next frame
        {R"({"mediation": {"interstitial": {"load_latency_s": 0.5}}})", false, 1, 30},
        {R"({"mediation": {"interstitial": {"load_latency_s": 0.5}}})", true, 1, 30},
        {R"({"mediation": {"interstitial": {"load_latency_s": 0.5}}})", false, 0, 30},
        {R"({"mediation": {"interstitial": {"load_latency_s": [1, 1]}}})", false, 1, 60},
    };
    for (const Case& c : cases) {
        StandInDataFolder folder;
        folder.Write("ads_simulation.json", c.file);
        engine::Engine world;
        auto& s = MediationSdk::Current();
        s.InitializeSdk();
        world.Step(kFrameDelta);
        // Set after the frame that answers the initialisation, so pause and time scale bear on the
        // load alone.
        world.SetPaused(c.paused);
        engine::Time::SetTimeScale(c.timeScale);
        s.LoadInterstitial("inter-1");
        int frames = 0;
        // The cap of 200 frames ends a case whose load gets no answer; the slowest one here needs
        // 60.
        while (!s.IsInterstitialReady("inter-1") && frames < 200) {
            world.Step(kFrameDelta);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilAnswer)
            << c.file << " paused " << c.paused << " scale " << c.timeScale;
        // The scale is set through a static call, so it is put back to keep a 0 from reaching
        // later tests.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(MediationSdkTest, CallbacksNeverComeInsideTheCallAndArriveOnTheSdkThread) {
    MediationTrace trace(sdk());
    sdk().InitializeSdk();
    EXPECT_TRUE(trace.lines.empty());
    Frames(1);
    EXPECT_EQ(trace.Take(), Lines{"sdk_initialized"});
    sdk().LoadInterstitial("inter-1");
    EXPECT_TRUE(trace.lines.empty());
    Frames(1);
    sdk().ShowInterstitial("inter-1");
    sdk().ShowInterstitial("inter-1");  // already consumed and opening
    EXPECT_EQ(trace.Take(), Lines{"loaded inter-1 SimNetB"});
    Frames(1);
    // One frame answers both shows. The first displays its advert, with the pause ahead of the
    // callback, and the second fails with -23 because an advert is already opening.
    EXPECT_EQ(trace.Take(), (Lines{"pause", "displayed inter-1 SimNetB", "revenue inter-1 0.0100",
                                   "display_failed inter-1 -23"}));
    EXPECT_FALSE(trace.onMain);
    for (const auto& r : sdk().recorder().Records()) {
        // Sorts the records by their op: ad_displayed and sdk_initialized are callbacks and belong
        // to the worker, while load, show and app_paused must come from the main thread.
        const bool callback = r.op.rfind("ad_", 0) == 0 || r.op == "sdk_initialized";
        EXPECT_EQ(r.thread, callback ? "worker" : "main") << r.op;
    }
}

// The code tells the refusals apart: -24 for a unit with nothing loaded, -23 while another advert
// has the screen.
TEST_F(MediationSdkTest, ShowAnswersEveryRefusalWithDisplayFailed) {
    MediationTrace trace(sdk());
    Initialised();
    sdk().ShowRewardedAd("never-loaded");
    Frames(1);
    sdk().LoadRewardedAd("rw");
    sdk().LoadRewardedAd("rw");  // under way: ignored
    Frames(1);
    EXPECT_TRUE(sdk().IsRewardedAdReady("rw"));
    sdk().ShowRewardedAd("rw");
    EXPECT_FALSE(sdk().IsRewardedAdReady("rw")) << "a shown advert is used up";
    Frames(1);
    sdk().ShowInterstitial("other");  // while one is on screen
    Frames(1);
    EXPECT_EQ(trace.Take(),
              (Lines{"sdk_initialized", "display_failed never-loaded -24", "loaded rw SimNetB", "pause",
                     "displayed rw SimNetB", "revenue rw 0.0200", "display_failed other -23"}));
    // An ignored load is recorded as well, so two records are expected although a single loaded
    // line came.
    auto loads = sdk().recorder().Records("load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].data["ignored"], "load under way");
}

TEST_F(MediationSdkTest, LoadsBeforeInitialisationOrWithoutNetworkFail) {
    MediationTrace trace(sdk());
    sdk().LoadInterstitial("inter-1");
    Frames(1);
    EXPECT_EQ(trace.Take(), Lines{"load_failed inter-1 -5001"});
    Initialised();
    // This setting holds for the whole application, so it is put back as soon as the load has been
    // answered.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    sdk().LoadInterstitial("inter-1");
    Frames(1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(trace.Take(), (Lines{"sdk_initialized", "load_failed inter-1 -1009"}));
}

TEST(MediationSdkTimingTest, InitialisationFollowsItsScript) {
    struct Case {
        const char* file;
        int framesUntilInitialised;  // -1: never (within 2 s)
    };
    // At 60 frames a second, a latency of 0.3 s is answered in frame 18.
    const Case cases[] = {
        {R"({})", 1},
        {R"({"mediation": {"init_latency_s": 0.3}})", 18},
        {R"({"mediation": {"init": "never"}})", -1},
    };
    for (const Case& c : cases) {
        StandInDataFolder folder;
        folder.Write("ads_simulation.json", c.file);
        engine::Engine world;
        auto& s = MediationSdk::Current();
        // Declared before the subscription whose callback refers to it, so it is still there when
        // that subscription ends.
        int answers = 0;
        auto sub = s.onSdkInitialized.Subscribe([&](const SdkConfiguration&) { ++answers; });
        s.InitializeSdk();
        s.InitializeSdk();  // ignored
        int frames = 0;
        // The case that never initialises runs to this cap and is then compared as -1.
        while (!s.IsInitialized() && frames < 120) {
            world.Step(kFrameDelta);
            ++frames;
        }
        EXPECT_EQ(s.IsInitialized() ? frames : -1, c.framesUntilInitialised) << c.file;
        // Ten more frames give the second InitializeSdk call time to answer if it was not ignored;
        // the count must stay at one.
        for (int i = 0; i < 10; ++i) world.Step(kFrameDelta);
        EXPECT_EQ(answers, c.framesUntilInitialised < 0 ? 0 : 1) << c.file;
        EXPECT_EQ(s.recorder().Records("initialize_sdk").back().data["ignored"], "already started");
    }
}

TEST_F(MediationSdkTest, EveryCallAndCallbackIsAppendedToTheLogFile) {
    sdk().SetUserId("user-1");
    Initialised();
    sdk().LoadInterstitial("inter-1");
    Frames(1);
    // The result is not needed: the call is made for the is_ready line it leaves in the log.
    sdk().IsInterstitialReady("inter-1");
    sdk().ShowInterstitial("inter-1");
    Frames(1);
    EXPECT_EQ(FileOps(), (Lines{"set_user_id", "initialize_sdk", "sdk_initialized", "load", "ad_loaded",
                                "is_ready", "show", "app_paused", "ad_displayed", "ad_revenue_paid"}));
    auto lines = data.ReadLines(MediationSdk::kLogFileName);
    EXPECT_EQ(lines[0]["user_id"], "user-1");
    EXPECT_EQ(lines[4]["sdk"], "mediation");
    EXPECT_EQ(lines[4]["thread"], "worker");
    EXPECT_EQ(lines[4]["unit"], "inter-1");
    EXPECT_EQ(lines[4]["format"], "interstitial");
    EXPECT_EQ(lines[4]["network"], "SimNetB");
    EXPECT_DOUBLE_EQ(lines[9]["revenue"].get<double>(), 0.01);
}

}  // namespace
