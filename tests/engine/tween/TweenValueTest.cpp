// Value tweens: types, start values, relative ends, delays, eases, loops and time bases.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::TweenTest;

namespace {

using TweenValueTest = TweenTest;

TEST_F(TweenValueTest, EveryValueTypeMovesLinearlyAndEndsExactlyOnItsEnd) {
    float f = 0;
    Vec2 v2{};
    Vec3 v3{};
    Color c = Color::Black();
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 0.3f, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{2, -4}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{1, 2, 3}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1).SetEase(Ease::Linear);
    // Half of the way for every type. The alpha of black starts at 1, so on its way to 0 it stands
    // at 0.5.
    Frames(5);
    EXPECT_NEAR(f, 0.15f, 1e-5f);
    EXPECT_NEAR(v2.x, 1, 1e-5f);
    EXPECT_NEAR(v2.y, -2, 1e-5f);
    EXPECT_NEAR(v3.z, 1.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    Frames(5);
    // Compared exactly, unlike the halfway values: the last update has to give the end value
    // itself, without rounding left over from adding up ten frames.
    EXPECT_EQ(f, 0.3f);
    EXPECT_EQ(v2, (Vec2{2, -4}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenValueTest, IntRoundsToTheNearestWholeNumber) {
    int value = 0;
    std::vector<int> seen;
    // Rounding applies to what the setter receives. The tween's own progress keeps its fraction;
    // otherwise the first step of 0.3 would round to 0 and be lost.
    Tweens::To([&] { return value; }, [&](int x) { value = x; }, 3, 1).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(value);
    });
    Frames(10);
    // 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4, 2.7, 3
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
}

TEST_F(TweenValueTest, ToReadsTheStartWhenItStartsAfterItsDelay) {
    float x = 0;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(2);
    // The start is read when the delay ends at 0.5 s, so the tween runs from 6 to 10 and is at 8
    // halfway. A start read at creation would give 5.
    x = 6;  // changed by someone else during the delay
    Frames(3);
    EXPECT_FLOAT_EQ(x, 6);
    Frames(5);
    EXPECT_NEAR(x, 8, 1e-4f);
}

// FromTo has no getter, so the 100 in a plays no part and halfway is 2. The relative tween reads
// its start 2, ends at 2 + 3 = 5 and is at 3.5 halfway.
TEST_F(TweenValueTest, FromToStartsAtItsStartAndRelativeAddsTheStart) {
    float a = 100, b = 2;
    Tweens::FromTo([&](float v) { a = v; }, 0.0f, 4.0f, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 3.0f, 1).SetEase(Ease::Linear).SetRelative();
    Frames(5);
    EXPECT_NEAR(a, 2, 1e-5f);
    EXPECT_NEAR(b, 3.5f, 1e-5f);
    Frames(5);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 5);
}

TEST_F(TweenValueTest, DefaultEaseIsOutQuadAndSettableForNewTweens) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    float a = 0, b = 0;
    Tweens::FromTo([&](float v) { a = v; }, 0.0f, 1.0f, 1);
    // Changed before either tween has moved. The first still follows OutQuad, 1 - 0.5² = 0.75, so
    // the default is taken when a tween is created and not when it starts.
    Tweens::SetDefaultEase(Ease::Linear);
    Tweens::FromTo([&](float v) { b = v; }, 0.0f, 1.0f, 1);
    Frames(5);
    EXPECT_NEAR(a, 0.75f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenValueTest, CurveEaseIsTakenAsDrawnEvenWhenItEndsBelowOne) {
    float x = 0;
    // Rises from 0 to 1 at half time and falls back to 0. Over 2 s that puts x at 10 after 1 s and
    // back at 0 at the end; completion must not force the end value of 10.
    AnimationCurve thereAndBack{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    Tweens::FromTo([&](float v) { x = v; }, 0.0f, 10.0f, 2).SetEase(thereAndBack);
    Frames(10);
    EXPECT_NEAR(x, 10, 1e-4f);
    Frames(10);
    EXPECT_NEAR(x, 0, 1e-4f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // The second, fourth and sixth samples fall exactly on the end of a loop and must show that
    // loop's end value, not the start of the next.
    std::vector<float> expected;  // every 0.5 s, 0→10 linear over 1 s, 3 loops
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopsFollowTheirType) {
    const LoopCase& c = GetParam();
    float x = 0;
    int steps = 0, completes = 0;
    Tweens::FromTo([&](float v) { x = v; }, 0.0f, 10.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(5);
        seen.push_back(x);
    }
    ASSERT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-4f) << "sample " << i;
    // The last loop counts as a step too, so there are three steps beside the single completion.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

// Yoyo ends at 10 because an odd number of loops finishes on a way there. Incremental starts each
// loop where the last one ended, so the third runs from 20 to 30.
INSTANTIATE_TEST_SUITE_P(
    Tweens, LoopTest,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, {5, 10, 5, 10, 5, 10}},
                      LoopCase{"Yoyo", LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
                      LoopCase{"Incremental", LoopType::Incremental, {5, 10, 15, 20, 25, 30}}),
    engine::testing::CaseName<LoopCase>);

TEST_F(TweenValueTest, YoyoRunsTheEaseBackwardsOnTheWayBack) {
    float x = 0;
    Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // InQuad at 0.7 gives 0.49. Easing the way back from its own start would give 1 - 0.3² = 0.91
    // instead.
    Frames(13);  // 0.3 s into the way back: the mirror of 0.7 s on the way there
    EXPECT_NEAR(x, 0.49f, 1e-4f);
}

TEST_F(TweenValueTest, EndlessLoopsKeepGoing) {
    float x = 0;
    Tween t = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(300);
    EXPECT_TRUE(t.IsActive());
    // 300 frames of 0.1 s make 30 s, which is 60 loops of 0.5 s. A duration of -1 marks a tween
    // without an end.
    EXPECT_EQ(t.CompletedLoops(), 60);
    EXPECT_EQ(t.Duration(), -1);
}

TEST_F(TweenValueTest, UnscaledTweensRunAtTimeScaleZeroWhileGameTweensStand) {
    float game = 0, real = 0, delayed = 0;
    Tweens::FromTo([&](float v) { game = v; }, 0.0f, 1.0f, 1).SetEase(Ease::Linear);
    Tweens::FromTo([&](float v) { real = v; }, 0.0f, 1.0f, 1).SetEase(Ease::Linear).SetUnscaled();
    // Shows that the delay of an unscaled tween runs on unscaled time as well.
    Tweens::FromTo([&](float v) { delayed = v; }, 0.0f, 1.0f, 1).SetDelay(0.5f).SetUnscaled();
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_GT(delayed, 0);
    Time::SetTimeScale(0.5f);
    // One second at half speed moves the game tween by 0.5 s, counted from 0 because the frames at
    // scale zero added nothing.
    Frames(10);
    EXPECT_NEAR(game, 0.5f, 1e-5f);
}

TEST_F(TweenValueTest, CallbacksRunInLifecycleOrder) {
    float x = 0;
    Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 0.2f)
        .SetLoops(2)
        .OnStart(Record("start"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    // Ends the first loop at 0.2 s and the second at 0.4 s. The final frame records the step
    // first, then complete, then kill.
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenValueTest, ZeroDurationTweenEndsAtItsFirstUpdate) {
    float x = 0;
    Tweens::FromTo([&](float v) { x = v; }, 0.0f, 7.0f, 0).OnComplete(Record("complete"));
    // A frame in which no time passes: the tween has to finish without any time to advance by and
    // without dividing by its duration of zero.
    Frames(1, 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenValueTest, TweensMadeBeforeTheTweenPhaseMoveThisFrameThoseMadeInACallbackTheNext) {
    float a = -1, b = -1;
    Tweens::FromTo([&](float v) { a = v; }, 0.0f, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::FromTo([&](float v) { b = v; }, 0.0f, 1.0f, 1).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_NEAR(a, 0.5f, 1e-5f);  // moved in the frame it was made for
    Frames(1);
    EXPECT_EQ(a, 1);
    // Not even the start value 0 has been written; the setter first runs in the next frame.
    EXPECT_EQ(b, -1);  // made during the tween phase: not moved yet
    Frames(1);
    EXPECT_NEAR(b, 0.1f, 1e-5f);
}

}  // namespace
