/*
 * Checks the full-screen adverts of the simulated mediation SDK, from the call that shows them
 * until the app runs on. A table test plays scripted adverts frame by frame and compares the
 * ordered callbacks, the pause state and the unscaled clock. The others click and close an advert
 * through play script actions and through the placeholder drawn in window mode. The SDK answers in
 * a later frame, so the tests step the engine between a call and the check of its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/play/PlayHooks.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "platform/StandInTestWorld.h"
#include "platform/adsim/FullScreenAdvert.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationTrace.h"

using namespace platform::mediation;
using Lines = std::vector<std::string>;

namespace {

// A full-screen advert's life, seen frame by frame from its display: each trace line is prefixed
// with the frame it came in, counted from the display (60 frames a second).
struct Lifecycle {
    Lines trace;
    // This flag and the next start true and are and-ed frame by frame, so one bad frame turns them
    // false for good. An advert that fails to display leaves them true.
    bool pausedDuringAdvert = true;
    bool clocksStood = true;  // the engine's unscaled clock did not move while the advert was up
    bool pausedAfter = false;
};

// What the test itself does to the advert. The numbers are frames: 120 is 2 s, well before the
// default 5 s at which the reward is due.
enum class Action { None, CloseAt120, ClickAt30, PausedBefore };

// Plays one advert under the given simulation file and returns what was seen. The file is written
// before the engine is built, and initialising, loading and showing get one step each for their
// answer before the run goes on.
Lifecycle Live(const std::string& file, bool rewardedFormat, Action action) {
    StandInDataFolder folder;
    folder.Write("ads_simulation.json", file);
    engine::Engine world;
    auto& sdk = MediationSdk::Current();
    MediationTrace trace(sdk);
    sdk.InitializeSdk();
    world.Step(kFrameDelta);
    rewardedFormat ? sdk.LoadRewardedAd("unit") : sdk.LoadInterstitial("unit");
    world.Step(kFrameDelta);
    if (action == Action::PausedBefore) world.SetPaused(true);
    // Drops the lines of the set-up, including the pause made by PausedBefore, so the trace starts
    // with the display.
    trace.Take();
    rewardedFormat ? sdk.ShowRewardedAd("unit") : sdk.ShowInterstitial("unit");
    world.Step(kFrameDelta);
    Lifecycle out;
    // Read after the step that displays the advert, as the clock has to stand still from there on.
    const float unscaledAtDisplay = engine::Time::unscaledTime();
    // At most 600 frames, or 10 s, so an advert that does not close cannot hang the test.
    for (int frame = 0; frame < 600; ++frame) {
        // Taken before the check that ends the loop, so the lines of the closing frame, such as
        // hidden and resume, are kept.
        for (auto& line : trace.Take()) out.trace.push_back(std::to_string(frame) + ": " + line);
        if (!sdk.IsFullScreenAdShowing()) break;
        out.pausedDuringAdvert = out.pausedDuringAdvert && world.paused();
        // Asked for in frame 119, the close is carried out by the step that follows, so the trace
        // shows it at 120.
        if (action == Action::CloseAt120 && frame == 119) {
            EXPECT_TRUE(sdk.CloseFullScreenAd());
        }
        if (action == Action::ClickAt30 && frame == 29) {
            EXPECT_TRUE(sdk.ClickFullScreenAd());
        }
        world.Step(kFrameDelta);
        // The step that closes the advert is compared too: the clock must not jump ahead by the
        // time the advert was up.
        out.clocksStood = out.clocksStood && engine::Time::unscaledTime() == unscaledAtDisplay;
    }
    out.pausedAfter = world.paused();
    return out;
}

TEST(FullScreenAdvertTest, TheAdvertPausesTheAppCountsHostSecondsAndClosesAsScripted) {
    struct Case {
        const char* name;
        const char* file;
        bool rewarded;
        Action action;
        Lines trace;
        bool pausedAfter;
    };
    // The expected frame is the time in seconds times 60: the default 5 s end at 300, a duration_s
    // of 1 at 60. An app that was paused beforehand gets neither a pause nor a resume line.
    const Case cases[] = {
        {"interstitial closes by itself after its 5 s",
         R"({})",
         false,
         Action::None,
         {"0: pause", "0: displayed unit SimNetB", "0: revenue unit 0.0100", "300: hidden unit SimNetB",
          "300: resume"},
         false},
        {"rewarded: the reward before the close",
         R"({})",
         true,
         Action::None,
         {"0: pause", "0: displayed unit SimNetB", "0: revenue unit 0.0200",
          "300: reward_received unit reward 1", "300: hidden unit SimNetB", "300: resume"},
         false},
        {"rewarded: the reward after the close",
         R"({"mediation": {"rewarded": {"reward": "after_close", "duration_s": 1, "reward_label": "hint",
             "reward_amount": 2}}})",
         true,
         Action::None,
         {"0: pause", "0: displayed unit SimNetB", "0: revenue unit 0.0200", "60: hidden unit SimNetB",
          "60: reward_received unit hint 2", "60: resume"},
         false},
        {"rewarded closed early earns nothing",
         R"({})",
         true,
         Action::CloseAt120,
         {"0: pause", "0: displayed unit SimNetB", "0: revenue unit 0.0200", "120: hidden unit SimNetB",
          "120: resume"},
         false},
        {"a scripted click comes at its time",
         R"({"mediation": {"interstitial": {"click_script": [true], "click_at_s": 1, "duration_s": 2}}})",
         false,
         Action::None,
         {"0: pause", "0: displayed unit SimNetB", "0: revenue unit 0.0100", "60: clicked unit SimNetB",
          "120: hidden unit SimNetB", "120: resume"},
         false},
        {"a click by hand comes in the next frame",
         R"({"mediation": {"interstitial": {"duration_s": 1}}})",
         false,
         Action::ClickAt30,
         {"0: pause", "0: displayed unit SimNetB", "0: revenue unit 0.0100", "30: clicked unit SimNetB",
          "60: hidden unit SimNetB", "60: resume"},
         false},
        {"an app the player had already left stays paused",
         R"({"mediation": {"interstitial": {"duration_s": 1}}})",
         false,
         Action::PausedBefore,
         {"0: displayed unit SimNetB", "0: revenue unit 0.0100", "60: hidden unit SimNetB"},
         true},
        {"a display that fails pauses nothing",
         R"({"mediation": {"interstitial": {"display_script": ["fail"]}}})",
         false,
         Action::None,
         {"0: display_failed unit -4205"},
         false},
    };
    for (const Case& c : cases) {
        Lifecycle life = Live(c.file, c.rewarded, c.action);
        EXPECT_EQ(life.trace, c.trace) << c.name;
        EXPECT_TRUE(life.pausedDuringAdvert) << c.name;
        EXPECT_TRUE(life.clocksStood) << c.name;
        EXPECT_EQ(life.pausedAfter, c.pausedAfter) << c.name;
    }
}

class FullScreenActionTest : public StandInTest {};

TEST_F(FullScreenActionTest, PlayScriptActionsClickAndCloseTheAdvertOnScreen) {
    auto& sdk = MediationSdk::Current();
    auto& hooks = engine::PlayHooks::Get();
    EXPECT_EQ(hooks.RunAction("close-advert", ""), "no full-screen advert is up");
    sdk.InitializeSdk();
    Frames(1);
    sdk.LoadInterstitial("unit");
    Frames(1);
    sdk.ShowInterstitial("unit");
    Frames(1);
    // Click and close are both asked for before the next frame, and that single frame must report
    // the two.
    EXPECT_EQ(hooks.RunAction("click-advert", ""), "");
    EXPECT_EQ(hooks.RunAction("close-advert", ""), "");
    Frames(1);
    EXPECT_FALSE(sdk.IsFullScreenAdShowing());
    EXPECT_EQ(sdk.recorder().Records("ad_clicked").size(), 1u);
    EXPECT_EQ(sdk.recorder().Records("ad_hidden").size(), 1u);
}

// Shows a rewarded advert in window mode, where it is drawn as a panel that can be tapped. With a
// certain fill and no latency one frame is enough after each SDK call, so a test begins with the
// advert just displayed.
class FullScreenOverlayTest : public StandInTest {
  protected:
    void SetUp() override {
        data.Write("ads_simulation.json",
                   R"({"mode": "window", "mediation": {"init_latency_s": 0, "rewarded": {
            "fill_rate": 1, "load_latency_s": 0, "display_latency_s": 0}}})");
        sdk().InitializeSdk();
        Frames(1);
        sdk().LoadRewardedAd("rw");
        Frames(1);
        sdk().ShowRewardedAd("rw");
        Frames(1);
    }
    MediationSdk& sdk() { return MediationSdk::Current(); }
    // Looks the overlay up afresh on each call, because it disappears when the advert closes. Null
    // means that the overlay or the element at that path is not there.
    engine::Transform* Overlay(const char* path) {
        auto* root = engine.FindRoot(platform::adsim::FullScreenAdvert::kOverlayName);
        return root ? root->transform()->Find(path) : nullptr;
    }
    std::string TextOf(const char* path) {
        auto* t = Overlay(path);
        auto* text = t ? t->sceneObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }
    // Press in one frame, release in the next.
    void Tap(const char* path) {
        auto* rt = dynamic_cast<engine::RectTransform*>(Overlay(path));
        // A failed ASSERT leaves Tap but not the test that called it, and then no frames pass.
        ASSERT_NE(rt, nullptr) << path;
        engine::Vec2 p = engine::RectTransformUtility::ScreenCenter(rt, nullptr);
        engine::Input::InjectPointer(p, true);
        Frames(1);
        engine::Input::InjectPointer(p, false);
        Frames(1);
    }
};

TEST_F(FullScreenOverlayTest, ThePlaceholderCountsDownShowsItsCloseButtonAndClosesWithTheReward) {
    ASSERT_NE(Overlay("Panel"), nullptr);
    EXPECT_EQ(TextOf("Panel/Title"), "Rewarded advert");
    EXPECT_EQ(TextOf("Panel/Network"), "served by SimNetB  ·  rw");
    EXPECT_EQ(TextOf("Panel/Countdown"), "Reward in 5 s");
    EXPECT_FALSE(Overlay("Panel/Close")->sceneObject()->activeInHierarchy());
    // 120 frames are 2 s, so the countdown falls from 5 to 3. The close button has appeared by
    // then, while closing still forfeits the reward; the 180 frames further down complete the 5 s.
    Frames(120);
    EXPECT_TRUE(Overlay("Panel/Close")->sceneObject()->activeInHierarchy());
    EXPECT_EQ(TextOf("Panel/Close"), "Close (no reward)");
    EXPECT_EQ(TextOf("Panel/Countdown"), "Reward in 3 s");
    Frames(180);
    EXPECT_EQ(TextOf("Panel/Countdown"), "Reward earned");
    EXPECT_EQ(TextOf("Panel/Close"), "Close");
    Frames(600);
    EXPECT_TRUE(sdk().IsFullScreenAdShowing()) << "in the window it stays until the player closes it";
    // The reward is given once, however long the advert stays up after it was earned.
    EXPECT_EQ(sdk().recorder().Records("ad_received_reward").size(), 1u);

    engine.RegisterScene("Other", [] {});
    engine.LoadScene("Other");
    ASSERT_NE(Overlay("Panel"), nullptr) << "it outlives scene loads";
    Tap("Panel");  // a tap on the advert is a click, reported at the next frame
    Frames(1);
    EXPECT_EQ(sdk().recorder().Records("ad_clicked").size(), 1u);
    Tap("Panel/Close");
    // Tap has used two frames, for press and release, and the close takes effect in the one after
    // them, so the advert is still up here.
    EXPECT_TRUE(sdk().IsFullScreenAdShowing());
    Frames(1);
    EXPECT_FALSE(sdk().IsFullScreenAdShowing());
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(Overlay("Panel"), nullptr) << "gone at the end of the closing frame";
    EXPECT_EQ(sdk().recorder().Records("ad_hidden").size(), 1u);
}

}  // namespace
