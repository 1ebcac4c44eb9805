/*
 * Runs short play scripts against a DrivenScene and checks the outcome, the frames spent and the
 * effects on the game. The fixture's Play parses the source under the name t.play, which prefixes
 * the failure messages, and hands it to one PlayDriver that stays the same for the whole test. A
 * parameterised suite pairs failing scripts with their exact messages. The last two tests leave
 * scripts aside and use PointerGestures directly, checking how many frames each gesture takes and
 * where a drag ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "DrivenScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/play/PlayDriver.h"
#include "engine/play/PlayHooks.h"
#include "engine/play/PlayScript.h"
#include "engine/play/PointerGestures.h"
#include "engine/ui/canvas/RectTransformUtility.h"

using namespace engine;
using testing_support::DrivenScene;

namespace {

class PlayDriverTest : public ::testing::Test {
  protected:
    PlayOutcome Play(const std::string& source) {
        auto parsed = PlayScript::Parse(source, "t.play");
        EXPECT_TRUE(std::holds_alternative<PlayScript>(parsed));
        // If parsing failed, std::get throws here, so a bad script ends the test instead of
        // running.
        return driver.Run(std::get<PlayScript>(parsed), scene.host);
    }

    // Order matters: the log capture comes first to cover the scene's loading, and the driver
    // comes last because it is built on the scene's world.
    LogCapture log;
    DrivenScene scene;
    PlayDriver driver{scene.world};
};

TEST_F(PlayDriverTest, TapsClickAndExpectationsPass) {
    // The first line names the button, which has no text of its own; the text is found on its
    // child label. The second tap reaches the same button through a wildcard.
    PlayOutcome outcome = Play(
        "expect-text Level/Canvas/Button 0\n"
        "tap Level/Canvas/Button\n"
        "tap Level/*/Button\n"
        "expect-text Level/Canvas/Button/Label 2\n"
        "expect-active Level/Canvas/Button\n"
        "expect-inactive Level/Canvas/Panel\n");
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(scene.clicks, 2);
    // One frame to lay the scene out, then two a tap.
    EXPECT_EQ(scene.backend.frames(), 5);
}

TEST_F(PlayDriverTest, ADragReachesTheDragHandlerInOrder) {
    PlayOutcome outcome = Play("drag Level/Canvas/Pad Level/Canvas/Target\n");
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    const auto& events = scene.pad->events;
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "begin-drag");
    EXPECT_EQ(events.back(), "end-drag");
    // With one begin and one end taken off, the rest must be "drag", so no second begin or end can
    // hide in the middle.
    EXPECT_EQ(std::count(events.begin(), events.end(), "drag"), static_cast<long>(events.size()) - 2);
    // The drag must leave the button released, or the next gesture would start with it held down.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

struct FailureCase {
    const char* source;
    const char* message;
};

// Adds parameters to the existing fixture, so each case gets its own scene, driver and log.
class PlayDriverFailure : public PlayDriverTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PlayDriverFailure, StopsAtTheLineWithExitCodeOne) {
    PlayOutcome outcome = Play(GetParam().source);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.message, GetParam().message);
    // Nothing after the failing line ran.
    EXPECT_EQ(scene.clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlayDriverFailure,
    ::testing::Values(
        FailureCase{"frames 1\n# why\nexpect-text Level/Canvas/Button 5\ntap Level/Canvas/Button\n",
                    "t.play:3: expected 'Level/Canvas/Button' to show \"5\", it shows \"0\""},
        FailureCase{"tap Level/Canvas/Buton\ntap Level/Canvas/Button\n",
                    "t.play:1: no object at 'Level/Canvas/Buton': 'Level/Canvas' has no child 'Buton'"},
        FailureCase{"tap Level/Canvas/Panel\n",
                    "t.play:1: 'Level/Canvas/Panel' is inactive, so the pointer cannot reach it"},
        FailureCase{"expect-active Level/Canvas/Panel\n",
                    "t.play:1: expected 'Level/Canvas/Panel' to be active, it is inactive"},
        FailureCase{"expect-inactive Level/Camera\n",
                    "t.play:1: expected 'Level/Camera' to be inactive, it is active"},
        FailureCase{"expect-text Level/Canvas/Pad x\n", "t.play:1: 'Level/Canvas/Pad' has no text"},
        FailureCase{"expect-log never written\n",
                    "t.play:1: expected a log line containing \"never written\", none was written"}));

TEST_F(PlayDriverTest, ExpectLogSeesLinesWrittenSinceTheDriverWasMade) {
    // Written before Play is called but after the fixture made the driver, so the search must
    // begin at the driver's creation and not at the start of the script.
    Log::Info("Level: hello from the game");
    EXPECT_TRUE(Play("expect-log hello from\n").ok());
}

TEST_F(PlayDriverTest, WaitingWhilePausedRunsFramesButNoGameTime) {
    PlayOutcome outcome = Play("pause\nwait 1\nresume\nframes 1\n");
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    // One settling frame, then 60 for the second of waiting, then one more: 62. The wait cannot
    // count game time, which stands still while paused, or it would never end.
    EXPECT_EQ(scene.backend.frames(), 1 + 60 + 1);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0 / 60, 1e-6);  // only the settling frame counted
}

TEST_F(PlayDriverTest, ActionLinesRunTheActionsRegisteredUnderTheirNames) {
    std::vector<std::string> heard;
    // An action reports success with an empty string; other text becomes the message of the
    // failing line. "no" is the argument that triggers a refusal here.
    PlayHooks::Get().RegisterAction("answer", [&](const std::string& argument) {
        heard.push_back(argument);
        return std::string(argument == "no" ? "the form is not up" : "");
    });
    EXPECT_TRUE(Play("action answer consent\naction answer\n").ok());
    // An action line without an argument passes an empty string.
    EXPECT_EQ(heard, (std::vector<std::string>{"consent", ""}));
    PlayOutcome refused = Play("action answer no\n");
    EXPECT_EQ(refused.exitCode, 1);
    // The line number starts again at 1, because each Play call parses a new script.
    EXPECT_EQ(refused.message, "t.play:1: the form is not up");
    EXPECT_EQ(Play("action close-advert\n").message, "t.play:1: no action 'close-advert' is registered");
}

TEST_F(PlayDriverTest, TimeScaleSlowsGameTimeOnly) {
    PlayOutcome outcome = Play("time-scale 0.5\nwait 1\n");
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    // The settling frame runs at full speed before the scale is set and gives 1/60. The wait then
    // lasts one unscaled second, which at half speed adds 0.5 of game time.
    EXPECT_NEAR(Time::timeAsDouble(), 1.0 / 60 + 0.5, 1e-4);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0 / 60 + 1, 1e-4);
}

TEST_F(PlayDriverTest, QuitEndsTheScriptThere) {
    PlayOutcome outcome = Play("quit\ntap Level/Canvas/Button\n");
    // A quit asked for by the script is a success even with lines left, unlike a quit that comes
    // from the game.
    EXPECT_TRUE(outcome.ok());
    EXPECT_TRUE(scene.world.quitRequested());
    EXPECT_EQ(scene.clicks, 0);
}

TEST_F(PlayDriverTest, TheApplicationQuittingWithLinesLeftFails) {
    auto sub = scene.button->onClick.Subscribe([] { Application::Quit(); });
    PlayOutcome outcome = Play("tap Level/Canvas/Button\nexpect-text Level/Canvas/Button 1\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.message, "t.play:1: the application quit here, 1 line(s) not run");
}

TEST_F(PlayDriverTest, TheApplicationQuittingOnTheLastLineIsTheEnd) {
    auto sub = scene.button->onClick.Subscribe([] { Application::Quit(); });
    // The same quit during the final line leaves nothing undone, so it counts as success.
    EXPECT_TRUE(Play("tap Level/Canvas/Button\n").ok());
}

// Records the keys and text of each frame.
struct KeyRecorder : Component {
    // The down and up queries hold for the frame of the change, so a key pressed and released by
    // the script gives one entry for each.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) log.push_back("escape down");
        if (Input::GetKeyUp(KeyCode::Escape)) log.push_back("escape up");
        if (!Input::inputString().empty()) log.push_back("text " + Input::inputString());
    }
    std::vector<std::string> log;
};

TEST_F(PlayDriverTest, KeysAndTextArriveOneFrameEach) {
    auto* recorder = SceneObject::Create("Keys")->AddComponent<KeyRecorder>();
    PlayOutcome outcome = Play("key escape\ntype héllo\n");
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    // The word arrives whole in a single frame, accented letter included; text spread over frames
    // would give several entries.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"escape down", "escape up", "text héllo"}));
}

TEST_F(PlayDriverTest, RawPointerLinesPressAndReleaseWhereThePointerIs) {
    Vec2 centre = RectTransformUtility::ScreenCenter(
        scene.button->sceneObject()->transformAs<RectTransform>(), Camera::main());
    // The first line lays the scene out before the pointer is used. The second press is at (1, 1),
    // in a corner away from the button, so it adds no click.
    std::string source = "frames 1\npointer " + std::to_string(centre.x) + " " + std::to_string(centre.y) +
                         "\ndown\nup\npointer 1 1\ndown\nrelease\n";
    PlayOutcome outcome = Play(source);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(scene.clicks, 1);
}

TEST(PointerGesturesTest, GesturesTakeTheirFrames) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        bool (*play)(PointerGestures&);
        int64_t frames;
    };
    const Case cases[] = {
        {"tap",
         [](PointerGestures& p) {
             return p.Tap({10, 10});
         },
         2},
        // 0.3 s at 60 frames a second: a press, 18 moves, a release.
        {"drag",
         [](PointerGestures& p) {
             return p.Drag({10, 10}, {100, 10}, 0.3);
         },
         20},
        // A drag shorter than a frame still moves twice.
        {"short drag",
         [](PointerGestures& p) {
             return p.Drag({10, 10}, {100, 10}, 0.001);
         },
         4},
        {"steps",
         [](PointerGestures& p) {
             // A press, 5 moves and a release make 7 frames.
             return p.DragInSteps({10, 10}, {100, 10}, 5);
         },
         7},
        {"hold",
         [](PointerGestures& p) {
             // Half a second is 30 frames at 60 a second, plus the press and the release.
             return p.Hold({10, 10}, 0.5);
         },
         32},
        {"seconds", [](PointerGestures& p) { return p.Seconds(0); }, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case starts the backend's frame count at zero again.
        DrivenScene scene;
        PointerGestures pointer(scene.host);
        EXPECT_TRUE(c.play(pointer)) << c.name;
        EXPECT_EQ(scene.backend.frames(), c.frames) << c.name;
        // The gesture object keeps its own count, which must agree with the frames the backend
        // really stepped.
        EXPECT_EQ(pointer.frames(), c.frames) << c.name;
    }
}

TEST(PointerGesturesTest, ADragEndsExactlyOnItsTarget) {
    DrivenScene scene;
    PointerGestures pointer(scene.host);
    ASSERT_TRUE(pointer.Drag({10, 10}, {100, 40}, 0.25));
    // Compared with == and not a tolerance: the last move has to land on the target itself,
    // without an error built up over the steps.
    EXPECT_EQ(pointer.position(), (Vec2{100, 40}));
    EXPECT_FALSE(pointer.pressed());
}

}  // namespace
