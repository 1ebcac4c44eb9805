/*
 * Evaluates small curves built in place and compares them with hand-worked values, covering times
 * outside the keys, where the nearest end value holds, and cubic Hermite segments between keys.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, EndsAreClampedAndKeysAreHit) {
    AnimationCurve c{{1, 2, 0, 0}, {0, 5, 0, 0}, {2, -1, 0, 0}};  // keys sorted on insertion
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(2), -1);
    EXPECT_FLOAT_EQ(c.Evaluate(9), -1);
    EXPECT_FLOAT_EQ(c.Duration(), 2);
}

TEST(AnimationCurveTest, SegmentsFollowTheirTangents) {
    struct Case {
        AnimationCurve curve;
        float at, expected;
    };
    // Key fields run time, value, arriving slope, leaving slope. In the row with slopes 2 and 2
    // both values are 0, so only the tangents count: at the midpoint 0.125 * 2 - 0.125 * 2 = 0. A
    // curve without keys evaluates to 0.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // 3t² - 2t³
        {AnimationCurve{{0, 0, 0, 2}, {1, 0, 2, 0}}, 0.5f, 0},     // slope 2 leaving, 2 arriving
        {AnimationCurve{{0, 0, 0, 4}, {1, 0, 0, 0}}, 0.5f, 0.5f},  // h10(0.5) = 0.125 → 0.125 * 4
        // A stepped key holds its value until the next.
        {AnimationCurve{{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 3, 0, 0}}, 0.99f, 1},
        {AnimationCurve{}, 0.5f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.at), c.expected, 1e-5f) << "at " << c.at;
}

}  // namespace
