// The consent flow on the advert layer's object, on a stepped clock: the time scale while the form
// may be up, the frame on which the advert layer starts, and the request it sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/VeskoSDK/Ads/Runtime/GDPRScript.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/consent/ConsentSdk.h"
#include "platform/mediation/MediationSdk.h"

using Game::GDPRScript;
using platform::consent::ConsentSdk;
using VeskoSDK::Ads::Runtime::Utils::ActionUtility;

namespace {

// One row of the flow test: what the simulated consent SDK does, and what the game must show for
// it.
struct ConsentCase {
    const char* name;
    const char* consent;   // the simulation's consent entry
    const char* answerOp;  // the record of the SDK's answer to the flow
    // Also true when the form fails to load, since the scale is held from before the form's
    // outcome is known.
    bool freezes;          // the scale goes to 0 until the form's answer
    // A lower bound on the answer's frame. At 60 frames a second an answer after 3 s cannot come
    // before frame 180.
    int minAnswerFrame;
    std::vector<std::string> errors;
};

class ConsentFlowTest : public AdvertLayerTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFlowTest, StartsTheAdvertLayerOneFrameAfterTheAnswer) {
    const ConsentCase& c = GetParam();
    // The row's consent text is itself a JSON object and is spliced in unquoted, so it must be
    // valid JSON.
    data.Write("ads_simulation.json", std::string(R"({"mode": "headless", "consent": )") + c.consent + "}");
    engine::LogCapture capture;
    auto* ads = MakeAdvertLayer();
    {
        engine::ConstructionScope scope;
        ads->sceneObject()->AddComponent<GDPRScript>();
    }
    int delayedRuns = 0;
    // Runs on scaled time, so it serves as a probe: 0.5 s is about 30 frames at scale 1, and no
    // progress at scale 0.
    ActionUtility::StartActionDelay([&] { ++delayedRuns; }, 0.5f);
    int answerFrame = -1, initFrame = -1, frozen = 0, thawFrame = -1;
    // Ends on the first frame that reports success. The cap of 400 leaves room beyond the 180
    // frames of the slowest row, and a flow that never finishes fails below instead of hanging.
    for (int frame = 1; frame <= 400 && initFrame < 0; ++frame) {
        Frames(1);
        if (engine::Time::timeScale() == 0) ++frozen;
        // Stays -1 unless a frozen frame came first, so the normal scale before the form is not
        // taken for its return.
        if (frozen > 0 && thawFrame < 0 && engine::Time::timeScale() == 1) thawFrame = frame;
        if (answerFrame < 0 && !ConsentSdk::Current().recorder().Records(c.answerOp).empty())
            answerFrame = frame;
        if (ads->GdprSuccess()) initFrame = frame;
    }
    ASSERT_GT(answerFrame, 0);
    EXPECT_EQ(initFrame, answerFrame + 1) << "Init one frame after the answer";
    EXPECT_GE(answerFrame, c.minAnswerFrame);
    // The update answers in the first frame; with a form the scale stays 0 until the answer's frame.
    EXPECT_EQ(frozen, c.freezes ? answerFrame - 1 : 0);
    // With an answer seen on frame 180, frames 1 to 179 count as frozen and the scale is already
    // back on frame 180.
    if (c.freezes) {
        // A scaled delay begun before the form did not move while it was up.
        EXPECT_EQ(delayedRuns, 0);
        // The loop above stopped at initFrame, so initFrame + extra is the current frame number.
        // With the scale back on frame 180 and the start on 181, a delay firing after 29 more
        // frames gives 181 + 29 - 180 = 30.
        int extra = 0;
        while (delayedRuns == 0 && extra < 60) {
            Frames(1);
            ++extra;
        }
        EXPECT_NEAR(initFrame + extra - thawFrame, 30, 2) << "it fires its 0.5 s after the scale is back";
    }
    std::vector<std::string> errors;
    // Keeps just the messages that begin with "Consent"; errors logged by other parts do not
    // affect the comparison.
    for (const auto& text : capture.Texts(engine::LogLevel::Error))
        if (text.rfind("Consent", 0) == 0) errors.push_back(text);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ads->sceneObject()->GetComponent<GDPRScript>()->ShowGDPRPopupDone);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentFlowTest,
    ::testing::Values(
        ConsentCase{"UpdateFails",
                    R"({"update": "failure"})",
                    "update_done",
                    false,
                    1,
                    {"Consent information update failed: 1 The consent information could not be updated"}},
        ConsentCase{"NotRequired", R"({"required": false})", "form_done", false, 1, {}},
        ConsentCase{
            "FormUpThreeSeconds", R"({"form": "consent", "answer_after_s": 3})", "form_done", true, 180, {}},
        ConsentCase{"FormFails",
                    R"({"form": "failure"})",
                    "form_done",
                    true,
                    1,
                    {"Consent form failed: 2 The consent form could not be loaded"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Has no parameter, so its tests run once instead of once per ConsentCase.
class ConsentRequestTest : public AdvertLayerTest {};

TEST_F(ConsentRequestTest, ATestRequestCarriesTheDebugGeographyAndTheDevicesInOrder) {
    auto* script = engine::SceneObject::Create("Consent")->AddComponent<GDPRScript>();
    // Checked before the test flag is set: without it the request has no debug settings at all.
    EXPECT_FALSE(script->RequestParameters().debugSettings.has_value());
    script->test = true;
    script->testDeviceHashedIds = {"a1", "b2", "c3"};
    auto parameters = script->RequestParameters();
    EXPECT_FALSE(parameters.tagForUnderAgeOfConsent);
    ASSERT_TRUE(parameters.debugSettings.has_value());
    EXPECT_EQ(parameters.debugSettings->debugGeography, platform::consent::DebugGeography::EEA);
    EXPECT_EQ(parameters.debugSettings->testDeviceHashedIds, (std::vector<std::string>{"a1", "b2", "c3"}));
}

TEST_F(ConsentRequestTest, ASecondFlowDoesNotStartTheAdvertLayerAgain) {
    data.Write("ads_simulation.json", R"({"mode": "headless", "consent": {"required": false}})");
    auto* ads = MakeAdvertLayer();
    // Two objects, each with its own script, so two whole flows reach the same advert layer.
    for (int i = 0; i < 2; ++i) {
        engine::ConstructionScope scope;
        engine::SceneObject::Create("Consent")->AddComponent<GDPRScript>();
    }
    Frames(10);
    // Shows that a flow did finish, so the count of one below is not read too early.
    ASSERT_TRUE(ads->GdprSuccess());
    EXPECT_EQ(platform::mediation::MediationSdk::Current().recorder().Records("initialize_sdk").size(), 1u);
}

}  // namespace
