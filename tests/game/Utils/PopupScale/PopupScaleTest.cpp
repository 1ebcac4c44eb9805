/*
 * Plays scripted panel operations frame by frame and compares the panel's scale with values
 * computed from the easing functions. Each case lists operations and probes by frame number; one
 * loop runs a frame's operations, then its probes, then steps the engine. A probe at frame n thus
 * sees the result of n steps, and a probe on an operation's own frame sees its immediate effect.
 * The cases cover both directions, the start delay, interruptions and enabling.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

using namespace engine;

namespace {

enum class Op { ScaleOut, SweetScaleOut, ScaleIn, SweetScaleIn, Reenable };

// The panel's local scale after `frame` frames of 1/60 s, once that frame's operations ran.
struct Probe {
    int frame;
    Vec3 scale;
};

// One scripted run. Both lists must be sorted by frame, because the loop looks at the next entry
// alone and moves on when its frame comes up. Probes may not be empty: the last one sets the
// length of the run.
struct ScaleCase {
    const char* name;
    float scaleOutDelay;
    bool showWhenEnabled;
    std::vector<std::pair<int, Op>> ops;  // (frame, operation)
    std::vector<Probe> probes;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

Vec3 Uniform(float s) {
    return {s, s, s};
}
// A tween from `from` to `to` with `ease`, `frames` of its 18 frames (0.3 s) in.
Vec3 Along(Vec3 from, Vec3 to, Ease ease, int frames, int of = 18) {
    // The cast makes the division a float one; with two ints, 9 / 18 would be 0 and every value
    // midway would equal the start.
    return Lerp(from, to, EaseValue(ease, static_cast<float>(frames) / of));
}

class PopupScaleTiming : public ::testing::TestWithParam<ScaleCase> {};

// At time scale 0 throughout: panels move on unscaled time only.
TEST_P(PopupScaleTiming, MovesThePanel) {
    const ScaleCase& c = GetParam();
    Engine world;
    auto* panel = SceneObject::Create("Panel");
    auto* pop = panel->AddComponent<PopupScale>();
    pop->scaleOutDelay = c.scaleOutDelay;
    pop->showWhenEnabled = c.showWhenEnabled;
    Time::SetTimeScale(0);
    size_t nextOp = 0, nextProbe = 0;
    for (int frame = 0; frame <= c.probes.back().frame; ++frame) {
        // A loop and not a single test, so several operations may share a frame and run in list
        // order.
        for (; nextOp < c.ops.size() && c.ops[nextOp].first == frame; ++nextOp) {
            switch (c.ops[nextOp].second) {
                case Op::ScaleOut:
                    pop->ScaleOut();
                    break;
                case Op::SweetScaleOut:
                    pop->SweetScaleOut();
                    break;
                case Op::ScaleIn:
                    pop->ScaleIn();
                    break;
                case Op::SweetScaleIn:
                    pop->SweetScaleIn();
                    break;
                case Op::Reenable:
                    // Off and on again within one frame, with no step between, so the probe on
                    // this frame shows what enabling does by itself.
                    panel->SetActive(false);
                    panel->SetActive(true);
                    break;
            }
        }
        for (; nextProbe < c.probes.size() && c.probes[nextProbe].frame == frame; ++nextProbe) {
            Vec3 s = panel->transform()->localScale();
            Vec3 e = c.probes[nextProbe].scale;
            SCOPED_TRACE(::testing::Message() << "frame " << frame);
            EXPECT_NEAR(s.x, e.x, 1e-4f);
            EXPECT_NEAR(s.y, e.y, 1e-4f);
            EXPECT_NEAR(s.z, e.z, 1e-4f);
        }
        world.Step(1.0f / 60);
    }
    // A probe out of order is never reached and would otherwise pass unnoticed; this turns it into
    // a failure.
    EXPECT_EQ(nextProbe, c.probes.size()) << "probes must be in frame order";
}

const Vec3 kHalf = Uniform(0.5f), kFull = Uniform(1), kNone = Uniform(0);
// The squashed pose of the sweet variant: wider and lower than full size, with depth untouched.
const Vec3 kLower{1.08f, 0.95f, 1};

// Frame numbers follow from the durations at 60 frames a second. A delay of 0.5 s is 30 frames, so
// growth starts at 30, is half through its 18 frames at 39 and ends at 48. The squash takes 6
// frames and the spring 60, ending at 66. An interrupting call starts its own 18 frames: ScaleIn
// at frame 9 ends at 27, and the later probe at 40 shows that the replaced tween does not come
// back. ScaleOut restarts from half size even in the middle of a shrink.
INSTANTIATE_TEST_SUITE_P(
    Panels, PopupScaleTiming,
    ::testing::Values(
        ScaleCase{"ScaleOutSnapsToHalfThenGrows",
                  0,
                  false,
                  {{0, Op::ScaleOut}},
                  {{0, kHalf}, {9, Along(kHalf, kFull, Ease::OutBack, 9)}, {18, kFull}, {30, kFull}}},
        ScaleCase{
            "ScaleOutDelayHoldsHalfSizeThenGrows",
            0.5f,
            false,
            {{0, Op::ScaleOut}},
            {{0, kHalf}, {29, kHalf}, {30, kHalf}, {39, Along(kHalf, kFull, Ease::OutBack, 9)}, {48, kFull}}},
        ScaleCase{"SweetScaleOutSquashesThenSpringsBack",
                  0,
                  false,
                  {{0, Op::SweetScaleOut}},
                  {{0, kFull},
                   {3, Along(kFull, kLower, Ease::Linear, 3, 6)},
                   {6, kLower},
                   {36, Along(kLower, kFull, Ease::OutElastic, 30, 60)},
                   {66, kFull}}},
        ScaleCase{"ScaleInShrinksFromWhereItIs",
                  0,
                  false,
                  {{0, Op::ScaleIn}},
                  {{0, kFull}, {9, Along(kFull, kNone, Ease::InBack, 9)}, {18, kNone}}},
        ScaleCase{"SweetScaleInIsScaleIn",
                  0,
                  false,
                  {{0, Op::SweetScaleIn}},
                  {{9, Along(kFull, kNone, Ease::InBack, 9)}, {18, kNone}}},
        ScaleCase{"ScaleInDuringScaleOutEndsHidden",
                  0,
                  false,
                  {{0, Op::ScaleOut}, {9, Op::ScaleIn}},
                  {{9, Along(kHalf, kFull, Ease::OutBack, 9)}, {27, kNone}, {40, kNone}}},
        ScaleCase{"ScaleOutDuringScaleInEndsShown",
                  0,
                  false,
                  {{0, Op::ScaleIn}, {9, Op::ScaleOut}},
                  {{9, kHalf}, {27, kFull}, {40, kFull}}},
        ScaleCase{"ScaleInDuringTheDelayEndsHidden",
                  0.5f,
                  false,
                  {{0, Op::ScaleOut}, {6, Op::ScaleIn}},
                  {{24, kNone}, {60, kNone}}},
        ScaleCase{"EnablingShowsWhenAsked",
                  0,
                  true,
                  {{0, Op::ScaleIn}, {18, Op::Reenable}},
                  {{18, kHalf}, {36, kFull}}},
        ScaleCase{"EnablingDoesNothingOtherwise",
                  0,
                  false,
                  {{0, Op::ScaleIn}, {18, Op::Reenable}},
                  {{18, kNone}, {36, kNone}}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
