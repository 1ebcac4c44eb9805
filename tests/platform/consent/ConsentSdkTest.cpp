/*
 * Runs the consent flow frame by frame and checks when the update and the form answer, with which
 * error, and which answer is stored. A Flow plays the game's part, holding the time scale at 0
 * while it waits, so the form has to run on host time. The script in ads_simulation.json chooses
 * outcomes and latencies, and the stored answer lives in the preference store, where a later
 * launch finds it. The form can be answered by the script, by hand, by a play action or by its
 * button.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/play/PlayHooks.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "platform/StandInTestWorld.h"
#include "platform/consent/ConsentSdk.h"

using namespace platform::consent;

namespace {

// One consent flow as the game runs it: ask for the update; on success hold the time scale at 0 and
// ask for the form; its answer sets the scale back. Frames are counted from the request.
struct Flow {
    // -1 means the callback has not come, which the loops below use as their condition for running
    // on.
    int updateFrame = -1, formFrame = -1;
    std::optional<FormError> updateError, formError;
    std::vector<float> scaleWhileWaiting;

    // Both callbacks keep `this` and a reference to the caller's frame counter, so the Flow and
    // the counter have to stay alive and in place until the answers arrive.
    void Start(ConsentSdk& sdk, const ConsentRequestParameters& parameters, const int& frame) {
        sdk.RequestConsentInfoUpdate(parameters, [this, &sdk, &frame](const std::optional<FormError>& error) {
            updateFrame = frame;
            updateError = error;
            // After a failed update the form is never asked for, so formFrame stays -1 and the
            // time scale is left alone.
            if (error) return;
            engine::Time::SetTimeScale(0);
            sdk.LoadAndShowConsentFormIfRequired([this, &frame](const std::optional<FormError>& e) {
                engine::Time::SetTimeScale(1);
                formFrame = frame;
                formError = e;
            });
        });
    }
};

class ConsentSdkTest : public StandInTest {
  protected:
    ConsentSdk& sdk() { return ConsentSdk::Current(); }
    // Runs the flow for up to `maxFrames` frames or until the form has answered.
    Flow RunFlow(int maxFrames = 600, ConsentRequestParameters parameters = {}) {
        Flow flow;
        frame_ = 0;
        flow.Start(sdk(), parameters, frame_);
        // A failed update ends the loop too, since no form answer would follow and it would
        // otherwise run to the limit.
        while (flow.formFrame < 0 && !(flow.updateError) && frame_ < maxFrames) {
            ++frame_;
            Frames(1);
        }
        return flow;
    }
    int frame_ = 0;
};

TEST_F(ConsentSdkTest, HeadlessWithoutAScriptTheFormIsAnsweredConsentAfterHalfASecondOfHostTime) {
    Flow flow;
    int frame = 0;
    flow.Start(sdk(), {}, frame);
    EXPECT_EQ(flow.updateFrame, -1) << "never inside the call";
    // The loop variable is the counter that the callbacks read. It is set before the frame runs,
    // so a callback in the first frame records 1.
    for (frame = 1; frame <= 40 && flow.formFrame < 0; ++frame) {
        Frames(1);
        if (sdk().IsFormShowing()) {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        }
    }
    EXPECT_EQ(flow.updateFrame, 1);
    // Shown in frame 2, answered 30 frames (0.5 s) later, its callback one frame after that.
    EXPECT_EQ(flow.formFrame, 33);
    EXPECT_FALSE(flow.formError);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(engine::PreferenceStore::Main().GetString(ConsentSdk::kAnswerKey), "consent");
    auto answers = sdk().recorder().Records("form_answer");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data["answer"], "consent");
    std::vector<std::string> ops;
    // Read from the log file instead of the recorder's memory, which checks that the whole
    // sequence was written out in order.
    for (const auto& line : data.ReadLines(ConsentSdk::kLogFileName)) ops.push_back(line["op"]);
    EXPECT_EQ(ops, (std::vector<std::string>{"update", "update_done", "load_and_show", "form_shown",
                                             "form_answer", "form_done"}));
}

TEST_F(ConsentSdkTest, AStoredAnswerMeansNoFormOnTheNextLaunch) {
    // Stored before the flow begins, as an earlier launch would have left it. A refusal counts as
    // an answer too, so the status below is Obtained, not a new request.
    engine::PreferenceStore::Main().SetString(ConsentSdk::kAnswerKey, "no_consent");
    Flow flow = RunFlow();
    EXPECT_EQ(flow.updateFrame, 1);
    EXPECT_EQ(flow.formFrame, 1) << "answered inside the form call";
    EXPECT_EQ(sdk().consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(sdk().recorder().Records("form_shown").empty());
    // Reset forgets the stored answer as well, so StoredAnswer is empty again.
    sdk().Reset();
    EXPECT_FALSE(ConsentSdk::StoredAnswer());
}

TEST(ConsentScriptTest, TheScriptDecidesTheUpdateTheFormAndTheirTimes) {
    struct Case {
        const char* name;
        const char* file;
        const ConsentDebugSettings* debug;  // null: none
        int updateFrame;
        std::optional<int> updateError;
        int formFrame;  // -1: not within 10 s
        std::optional<int> formError;
        std::string stored;
    };
    // A debug geography counts only when the script's device_hashed_id is in the list. EEA then
    // brings up the form although the script says it is not required, and NotEEA skips it although
    // nothing says so.
    const ConsentDebugSettings eeaHere{DebugGeography::EEA, {"AAAA", "HERE"}};
    const ConsentDebugSettings outsideHere{DebugGeography::NotEEA, {"HERE"}};
    // At 60 frames a second, a 1 s answer is shown in frame 2, answered in frame 62 and called
    // back in 63. An update latency of 0.5 s moves the update to frame 31 and the callback from 33
    // to 63. A form that fails after 0.25 s answers 15 frames after the update, in frame 16, with
    // no closing frame.
    const Case cases[] = {
        {"update fails", R"({"consent": {"update": "failure"}})", nullptr, 1, 1, -1, std::nullopt, ""},
        {"not required: answered at once", R"({"consent": {"required": false}})", nullptr, 1, std::nullopt, 1,
         std::nullopt, ""},
        {"form fails to load", R"({"consent": {"form": "failure", "form_latency_s": 0.25}})", nullptr, 1,
         std::nullopt, 16, 2, ""},
        {"no consent after 1 s", R"({"consent": {"form": "no_consent", "answer_after_s": 1}})", nullptr, 1,
         std::nullopt, 63, std::nullopt, "no_consent"},
        {"a form that waits for the player", R"({"consent": {"form": "wait"}})", nullptr, 1, std::nullopt, -1,
         std::nullopt, ""},
        {"latencies in host seconds", R"({"consent": {"update_latency_s": 0.5}})", nullptr, 31, std::nullopt,
         63, std::nullopt, "consent"},
        {"debug EEA on a listed test device",
         R"({"consent": {"required": false, "device_hashed_id": "HERE"}})", &eeaHere, 1, std::nullopt, 33,
         std::nullopt, "consent"},
        {"debug outside the EEA", R"({"consent": {"device_hashed_id": "HERE"}})", &outsideHere, 1,
         std::nullopt, 1, std::nullopt, ""},
        {"debug settings of another device do nothing", R"({"consent": {"required": false}})", &eeaHere, 1,
         std::nullopt, 1, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        StandInDataFolder folder;
        folder.Write("ads_simulation.json", c.file);
        // Built after the script is written, and new for each case, so no answer or form carries
        // over from the one before.
        engine::Engine world;
        auto& sdk = ConsentSdk::Current();
        Flow flow;
        int frame = 0;
        ConsentRequestParameters parameters;
        if (c.debug) parameters.debugSettings = *c.debug;
        flow.Start(sdk, parameters, frame);
        for (frame = 1; frame <= 600 && flow.formFrame < 0; ++frame) world.Step(kFrameDelta);
        EXPECT_EQ(flow.updateFrame, c.updateFrame) << c.name;
        // Reduced to the bare code, so that "no error" and "a different code" both show up as a
        // plain mismatch.
        EXPECT_EQ(flow.updateError ? std::optional<int>(flow.updateError->code) : std::nullopt, c.updateError)
            << c.name;
        EXPECT_EQ(flow.formFrame, c.formFrame) << c.name;
        EXPECT_EQ(flow.formError ? std::optional<int>(flow.formError->code) : std::nullopt, c.formError)
            << c.name;
        EXPECT_EQ(engine::PreferenceStore::Main().GetString(ConsentSdk::kAnswerKey), c.stored) << c.name;
        // The scale is left at 0 only where the update succeeded and the form was never answered.
        // After a failed update the flow did not touch it, so it is 1.
        EXPECT_EQ(engine::Time::timeScale(), c.formFrame < 0 && !c.updateError ? 0.0f : 1.0f) << c.name;
        // The waiting case ends with the scale at 0, which would otherwise carry into the next
        // case and later tests.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(ConsentSdkTest, AWaitingFormIsAnsweredByHandInTheNextFrame) {
    data.Write("ads_simulation.json", R"({"consent": {"form": "wait"}})");
    EXPECT_FALSE(sdk().AnswerForm(ConsentAnswer::Consent)) << "no form is up";
    Flow flow;
    int frame = 0;
    flow.Start(sdk(), {}, frame);
    Frames(2);
    ASSERT_TRUE(sdk().IsFormShowing());
    engine.SetPaused(true);  // the player leaves the app with the form up: nothing answers
    Frames(600);
    EXPECT_EQ(flow.formFrame, -1);
    engine.SetPaused(false);
    auto& hooks = engine::PlayHooks::Get();  // a play script's `action answer-consent ...`
    // RunAction returns an empty string on success and the error text otherwise. The rejected word
    // must leave the form open for the valid answer on the next line.
    EXPECT_EQ(hooks.RunAction("answer-consent", "maybe"), "the answer must be \"consent\" or \"no_consent\"");
    EXPECT_EQ(hooks.RunAction("answer-consent", "no_consent"), "");
    EXPECT_FALSE(sdk().AnswerForm(ConsentAnswer::Consent)) << "one answer per form";
    // This test does not advance the counter, so 1000 serves as a marker: a callback that records
    // it must have run after this point.
    frame = 1000;
    Frames(1);
    EXPECT_FALSE(sdk().IsFormShowing());
    EXPECT_EQ(flow.formFrame, -1) << "the form closes first";
    Frames(1);
    EXPECT_EQ(flow.formFrame, 1000);
    EXPECT_EQ(ConsentSdk::StoredAnswer(), ConsentAnswer::NoConsent);
    EXPECT_EQ(hooks.RunAction("answer-consent", "consent"), "no consent form is up");
}

TEST_F(ConsentSdkTest, InTheWindowTheFormIsAModalDialogAnsweredByItsButtons) {
    // Zero latencies bring the dialog up within two frames, and window mode must not answer it on
    // its own, unlike the headless default.
    data.Write("ads_simulation.json",
               R"({"mode": "window", "consent": {"update_latency_s": 0, "form_latency_s": 0}})");
    Flow flow;
    int frame = 0;
    flow.Start(sdk(), {}, frame);
    Frames(2);
    auto* root = engine.FindRoot(ConsentDialog::kRootName);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->transform()->Find("Panel/Card/Text"), nullptr);
    Frames(600);
    EXPECT_TRUE(sdk().IsFormShowing()) << "it waits for the player";
    engine.RegisterScene("Other", [] {});
    // `root` was found before this load and is used again afterwards, so the dialog must not
    // belong to the scene being replaced.
    engine.LoadScene("Other");
    auto* button = dynamic_cast<engine::RectTransform*>(root->transform()->Find("Panel/Card/Consent"));
    ASSERT_NE(button, nullptr) << "the dialog outlives scene loads";
    // The position comes from the button's own layout, so the click still lands if the card is
    // moved or resized.
    engine::Vec2 p = engine::RectTransformUtility::ScreenCenter(button, nullptr);
    // Press and release go into separate frames, so that the input sees the button go down before
    // it comes up.
    engine::Input::InjectPointer(p, true);
    Frames(1);
    engine::Input::InjectPointer(p, false);
    Frames(2);
    EXPECT_FALSE(sdk().IsFormShowing());
    EXPECT_EQ(engine.FindRoot(ConsentDialog::kRootName), nullptr);
    EXPECT_EQ(ConsentSdk::StoredAnswer(), ConsentAnswer::Consent);
    Frames(1);
    // The counter stays 0 throughout this test, so a callback records 0, and anything but -1 shows
    // that it came.
    EXPECT_GE(flow.formFrame, 0);
}

}  // namespace
