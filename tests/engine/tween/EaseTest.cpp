/*
 * Holds a table of reference values for the easing functions and compares EaseValue with it at
 * five evenly spaced times. The same pass gathers which eases the table names, so an ease added
 * without a row fails the test. Two further tests cover the optional overshoot argument of the
 * Back eases and the text EaseName returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// One row of the table. The position in the array fixes the time, index i standing for t = i *
// 0.25, so the five values must stay in that order.
struct EaseCase {
    Ease ease;
    std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values computed separately from the standard Penner formulas (double precision).
const EaseCase kCases[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {Ease::OutQuart, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {Ease::OutQuint, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::InBack, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {Ease::InOutBack, {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {Ease::InElastic, {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {Ease::OutElastic, {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {Ease::InOutElastic, {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
    {Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {Ease::OutBounce, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

TEST(EaseTest, EveryEaseMatchesTheStandardFormulaAtFivePoints) {
    // A set rather than a row count, so that a row entered twice cannot hide an ease that has
    // none.
    std::set<Ease> seen;
    for (const EaseCase& c : kCases) {
        seen.insert(c.ease);
        for (int i = 0; i < 5; ++i) {
            float t = i * 0.25f;
            // The tolerance is absolute and leaves room for float rounding only; a reference value
            // needs about seven correct digits.
            EXPECT_NEAR(EaseValue(c.ease, t), c.at[i], 2e-6f) << EaseName(c.ease) << " at t = " << t;
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kEaseCount) << "an ease has no reference row";
}

TEST(EaseTest, BackTakesItsOvershoot) {
    // With no overshoot the Back eases are plain cubics.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
    // An Out ease mirrors its In ease: 1 - (1 - 0.5)³ = 0.875.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);
    // A larger overshoot dips further below zero. At t = 0.25, t²((s + 1)t - s) gives 0.0625 * (1
    // - 3) = -0.125 for s = 3, against about -0.064 in the table for the default.
    EXPECT_LT(EaseValue(Ease::InBack, 0.25f, 3), EaseValue(Ease::InBack, 0.25f));
}

TEST(EaseTest, NamesAsWrittenInCode) {
    EXPECT_STREQ(EaseName(Ease::OutBack), "OutBack");
    EXPECT_STREQ(EaseName(Ease::InOutBounce), "InOutBounce");
    // A value outside the enum still has to yield a printable name.
    EXPECT_STREQ(EaseName(static_cast<Ease>(200)), "Unknown");
}

}  // namespace
