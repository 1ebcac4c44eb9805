/*
 * Plays scripted fade calls on a full-screen cover and checks the transition's state, the group's
 * alpha and whether the object is active. For each frame the loop makes that frame's calls, then
 * checks its probes, then advances the scene, so a probe at frame n sees n frames of movement. A
 * fade out ends with the cover inactive, and a fade in has to activate it again. A call made
 * during a fade takes over from the alpha reached so far.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "game/Scripts/Utils/SceneTransition.h"

using namespace engine;

namespace {

using State = SceneTransition::State;

struct Call {
    int frame;
    bool fadeIn;  // FadeIn, otherwise FadeOut
    float seconds;
};
// The cover after `frame` frames of 1/60 s, once that frame's calls ran.
struct Probe {
    int frame;
    State state;
    float alpha;
    bool active;
};
// Calls and probes must each be sorted by frame, and there must be at least one probe, since the
// last one decides how many frames are run.
struct FadeCase {
    const char* name;
    std::vector<Call> calls;
    std::vector<Probe> probes;
};
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneTransitionStates : public ::testing::TestWithParam<FadeCase> {};

// At time scale 0 throughout: the cover moves on unscaled time only.
TEST_P(SceneTransitionStates, FollowTheFades) {
    const FadeCase& c = GetParam();
    uitest::UiTestScene scene;
    // As authored: an opaque, active cover over the whole screen.
    auto* cover = scene.AddImage("Cover", RectDef::Stretch(), nullptr, Color::Black());
    auto* group = cover->sceneObject()->AddComponent<FadeGroup>();
    auto* transition = cover->sceneObject()->AddComponent<SceneTransition>();
    // The cover starts out as fully faded in, before any call. That is why the cases open with a
    // fade out.
    EXPECT_EQ(transition->CurrentState(), State::FadeIn);
    Time::SetTimeScale(0);
    size_t nextCall = 0, nextProbe = 0;
    for (int frame = 0; frame <= c.probes.back().frame; ++frame) {
        // The conditional is used for its side effect: it picks which of the two fades to start.
        // Calls run before the probes of the same frame, so such a probe already reads Fading
        // while alpha has not moved.
        for (; nextCall < c.calls.size() && c.calls[nextCall].frame == frame; ++nextCall)
            c.calls[nextCall].fadeIn ? transition->FadeIn(c.calls[nextCall].seconds)
                                     : transition->FadeOut(c.calls[nextCall].seconds);
        for (; nextProbe < c.probes.size() && c.probes[nextProbe].frame == frame; ++nextProbe) {
            const Probe& p = c.probes[nextProbe];
            SCOPED_TRACE(::testing::Message() << "frame " << frame);
            EXPECT_EQ(transition->CurrentState(), p.state);
            EXPECT_NEAR(group->alpha(), p.alpha, 1e-4f);
            EXPECT_EQ(cover->sceneObject()->activeSelf(), p.active);
        }
        scene.Frame();
    }
    // Catches a probe that was skipped because its frame lies before that of an earlier entry.
    EXPECT_EQ(nextProbe, c.probes.size()) << "probes must be in frame order";
}

// `frames` of a fade of `of` frames in (6 frames are 0.1 s, 18 frames 0.3 s).
float In(int frames, int of = 18) {
    // A cubic ease in is the cube of the progress: In(9) is 0.5 cubed, or 0.125.
    return EaseValue(Ease::InCubic, static_cast<float>(frames) / of);
}
// The mirror image of the ease in, 1 - (1 - t) cubed, so Out(9) is 0.875 and a fade out has alpha
// 0.125 left at half time.
float Out(int frames, int of = 18) {
    return EaseValue(Ease::OutCubic, static_cast<float>(frames) / of);
}

// A takeover scales the rest of the way from the current alpha. In the third case the fade in has
// reached 0.125 at frame 19; nine frames into the new fade out that is 0.125 * (1 - 0.875), about
// 0.0156, and frame 37 = 19 + 18 ends it. In the last case the fade out has left 0.125 at frame 3,
// and three frames later the fade in has covered 1/216 of the remaining 0.875, giving about 0.129.
// The probes at 60 and 40 check that the replaced fade does not act later.
INSTANTIATE_TEST_SUITE_P(Cover, SceneTransitionStates,
                         ::testing::Values(FadeCase{"FadeOutUncoversAndDeactivates",
                                                    {{0, false, 0.1f}},
                                                    {{0, State::Fading, 1, true},
                                                     {5, State::Fading, 1 - Out(5, 6), true},
                                                     {6, State::FadeOut, 0, false}}},
                                           FadeCase{"FadeInActivatesAndCovers",
                                                    {{0, false, 0.1f}, {10, true, 0.3f}},
                                                    {{10, State::Fading, 0, true},
                                                     {19, State::Fading, In(9), true},
                                                     {27, State::Fading, In(17), true},
                                                     {28, State::FadeIn, 1, true}}},
                                           FadeCase{"FadeOutTakesOverFromAFadeIn",
                                                    {{0, false, 0.1f}, {10, true, 0.3f}, {19, false, 0.3f}},
                                                    {{19, State::Fading, In(9), true},
                                                     {28, State::Fading, In(9) * (1 - Out(9)), true},
                                                     {37, State::FadeOut, 0, false},
                                                     {60, State::FadeOut, 0, false}}},
                                           FadeCase{"FadeInDuringTheFirstFadeOutStaysCovered",
                                                    {{0, false, 0.1f}, {3, true, 0.3f}},
                                                    {{3, State::Fading, 1 - Out(3, 6), true},
                                                     {6, State::Fading, 1 - Out(3, 6) * (1 - In(3)), true},
                                                     {21, State::FadeIn, 1, true},
                                                     {40, State::FadeIn, 1, true}}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
