/*
 * Checks that a Timeline raises its events and clip ends on the right frames, sets its curves,
 * switches clips and follows the time scale. Make adds the component and subscribes to it, Frames
 * advances the engine, and the listeners write frame-stamped lines to a log that each test
 * compares whole. Because a frame is 1/60 second, a time in a clip turns into an exact frame
 * number, such as 0.5 seconds into frame 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/tween/Timeline.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// What the listeners saw, as "<frame>:<name>" and "<frame>:end <clip>".
class TimelineTest : public ::testing::Test {
  protected:
    // Subscribes only after the component exists, so anything raised while it is being added is
    // not logged. Pass false for `active` to set up states before the timeline starts.
    Timeline* Make(TimelineDef def, bool active = true) {
        auto* obj = SceneObject::Create("Animated", nullptr, active);
        timeline = obj->AddComponent<Timeline>(std::move(def));
        events = timeline->onEvent.Subscribe([this](const std::string& e) { log.push_back(Stamp() + e); });
        ends = timeline->onClipEnd.Subscribe(
            [this](const std::string& c) { log.push_back(Stamp() + "end " + c); });
        return timeline;
    }
    std::string Stamp() const { return std::to_string(frame) + ":"; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so whatever the first step raises is stamped 1.
            ++frame;
            scene.Frame();
        }
    }
    static TimelineClip Clip(std::string name, float length, std::vector<TimelineEvent> events,
                             bool loop = false) {
        return TimelineClip{
            .name = std::move(name), .length = length, .loop = loop, .events = std::move(events)};
    }

    UiTestScene scene;
    Timeline* timeline = nullptr;
    int frame = 0;
    std::vector<std::string> log;
    // Declared last and so destroyed first: the listeners are gone before the log and the scene
    // they depend on.
    ScopedSubscription events, ends;
};

TEST_F(TimelineTest, EventsFireAsThePlayheadCrossesThemAndTheEndStops) {
    float scale = -1;
    // The events are deliberately out of time order; the log must still be sorted by time, with
    // the event at 1 second coming before the end of the clip.
    TimelineClip show = Clip("Show", 1, {{0.5f, "OnShowTapHand"}, {0, "OnPlaySound"}, {1, "OnShowStamp"}});
    // The curve runs from 0 to 2 over one second, so it gives 1 after 30 frames.
    show.tracks.push_back(
        TimelineClip::Curve(AnimationCurve::Linear(0, 0, 1, 2), [&](float v) { scale = v; }));
    Make({.clips = {show}, .defaultClip = "Show"});
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(scale, 0);  // the first pose is set at once
    Frames(30);
    EXPECT_NEAR(scale, 1, 1e-4f);
    // Goes to frame 70, ten past the end, to show that nothing fires twice.
    Frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"1:OnPlaySound", "30:OnShowTapHand", "60:OnShowStamp",
                                             "60:end Show"}));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(scale, 2);  // the last pose stays
    EXPECT_EQ(timeline->currentClip(), "Show");
}

TEST_F(TimelineTest, TheIntParameterPicksTheClip) {
    // Created inactive and without a default clip, so the states can be added before the parameter
    // picks one.
    Make({.clips = {Clip("Idle", 0.5f, {{0.25f, "Wobble"}}, true),
                    Clip("Unbox", 0.5f, {{0.5f, "OnUnboxGiftboxSuccess"}})}},
         false);
    const int state = Timeline::StringToHash("State");
    EXPECT_EQ(state, Timeline::StringToHash("State"));
    EXPECT_NE(state, Timeline::StringToHash("state"));
    timeline->AddState("State", 0, "Idle");
    timeline->AddState("State", 1, "Unbox");
    timeline->sceneObject()->SetActive(true);  // parameters start at 0: Idle
    EXPECT_EQ(timeline->currentClip(), "Idle");
    // Two laps of 30 frames: a looping clip raises its events and its end on each lap.
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"15:Wobble", "30:end Idle", "45:Wobble", "60:end Idle"}));
    log.clear();
    timeline->SetInteger(state, 1);
    EXPECT_EQ(timeline->GetInteger("State"), 1);
    Frames(10);
    // This is frame 70. A restart here would move the end from frame 90 to frame 100.
    timeline->SetInteger("State", 1);  // the same value again: no restart
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"90:OnUnboxGiftboxSuccess", "90:end Unbox"}));
    EXPECT_FALSE(timeline->isPlaying());
    // Back to 0 plays Idle again.
    timeline->SetInteger(state, 0);
    // Read without running a frame, so the switch has to happen inside SetInteger.
    EXPECT_EQ(timeline->currentClip(), "Idle");
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, AListenerThatStartsAnotherClipDropsTheRestOfTheOldOne) {
    Make({.clips = {Clip("A", 0.1f, {{0.05f, "a1"}, {0.05f, "a2"}}), Clip("B", 0.1f, {{0.1f, "b"}})},
          .defaultClip = "A"});
    // Both events lie at 0.05 seconds, which is frame 3. Starting B from the first one must drop
    // a2 and the end of A, and B then runs its 6 frames to end at frame 9.
    ScopedSubscription sub = timeline->onEvent.Subscribe([&](const std::string& e) {
        if (e == "a1") timeline->Play("B");
    });
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"3:a1", "9:b", "9:end B"}));
}

TEST_F(TimelineTest, GameTimeStopsItUnlessUnscaled) {
    Make({.clips = {Clip("A", 0.2f, {})}, .defaultClip = "A"});
    Time::SetTimeScale(0);
    // Far more than the 12 frames the clip needs, so an empty log means the time scale held it.
    Frames(30);
    EXPECT_TRUE(log.empty());
    auto* other = SceneObject::Create("Unscaled")
                      ->AddComponent<Timeline>(TimelineDef{
                          .clips = {Clip("B", 0.2f, {})}, .defaultClip = "B", .unscaledTime = true});
    Frames(30);
    EXPECT_FALSE(other->isPlaying());
    // The time scale is set through a static call and not held by the fixture, so it is put back
    // for whatever runs next.
    Time::SetTimeScale(1);
}

}  // namespace
