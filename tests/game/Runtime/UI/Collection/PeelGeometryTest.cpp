// The fold geometry of the sticker peel, as pure functions: segment crossings, where a fold line
// meets the sticker's edges, the mirrored corner, the fold's angle and where the mask is anchored.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Scripts/Runtime/UI/Collection/Peel.h"

using engine::Vec2;
using Tolvarin::Runtime::UI::Peel;

namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

struct SegmentCase {
    const char* name;
    Vec2 a1, a2, b1, b2;
    bool meets;
    Vec2 point;
};
void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class PeelSegments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(PeelSegments, MeetIncludingTheirEnds) {
    const SegmentCase& c = GetParam();
    Vec2 point{9, 9};
    EXPECT_EQ(Peel::LineSegmentsIntersect(c.a1, c.a2, c.b1, c.b2, point), c.meets);
    ExpectNear(point, c.point, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeelSegments,
    ::testing::Values(SegmentCase{"Crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                      SegmentCase{"TouchingEnds", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, {1, 1}},
                      SegmentCase{"EndOnTheOther", {0, 0}, {1, 0}, {1, -1}, {1, 1}, true, {1, 0}},
                      SegmentCase{"ShortOfIt", {0, 0}, {0.9f, 0}, {1, -1}, {1, 1}, false, {}},
                      SegmentCase{"Parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {}},
                      SegmentCase{"Collinear", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 10 × 20 sticker with its bottom-right corner at the origin: corners BL, TL, TR, BR.
const std::array<Vec2, 4> kSticker{Vec2{-10, 0}, Vec2{-10, 20}, Vec2{0, 20}, Vec2{0, 0}};

struct FoldCase {
    const char* name;
    Vec2 start, end;
    int count;
    std::vector<Vec2> points;  // in the order stored
    std::optional<Vec2> anchor;
};
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class PeelFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(PeelFold, MeetsTheEdgesAndAnchorsTheMaskAtTheLowerPoint) {
    const FoldCase& c = GetParam();
    auto found = Peel::FindLineRectangleIntersections(kSticker, c.start, c.end);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->count, c.count);
    for (size_t i = 0; i < c.points.size(); ++i)
        ExpectNear(found->points[i], c.points[i], "point " + std::to_string(i));
    auto anchor = Peel::MaskAnchor(*found);
    ASSERT_EQ(anchor.has_value(), c.anchor.has_value());
    if (anchor) ExpectNear(*anchor, *c.anchor, "anchor");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeelFold,
    ::testing::Values(
        // The right edge comes before the bottom edge in the corner order; the mask goes to the lower.
        FoldCase{"TwoPoints", {-7, 0}, {0, 14}, 2, {{0, 14}, {-7, 0}}, Vec2{-7, 0}},
        // Through the top-left corner: met on the left and the top edge at one point, kept once.
        FoldCase{"ThroughACorner", {-20, -20}, {-10, 20}, 1, {{-10, 20}}, Vec2{-10, 20}},
        // A fold that reaches past the far corner misses the sticker: the mask keeps its last pose.
        FoldCase{"Outside", {-30, 0}, {0, 60}, 0, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeelGeometry, ARectangleOfAnotherShapeIsAnErrorAndGivesNone) {
    engine::LogCapture capture;
    const std::array<Vec2, 3> triangle{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}};
    EXPECT_FALSE(Peel::FindLineRectangleIntersections(triangle, {0, 0}, {1, 1}));
    EXPECT_TRUE(capture.Contains("Rectangle must have exactly 4 points!"));
}

TEST(PeelGeometry, MirrorsTheCornerAcrossTheFoldAndMeasuresTheFoldsAngle) {
    ExpectNear(Peel::GetSymmetricPoint({-7, 0}, {0, 14}, {0, 0}), {-11.2f, 5.6f}, "mirrored corner");
    ExpectNear(Peel::GetSymmetricPoint({0, 0}, {1, 0}, {3, 2}), {3, -2}, "across the x axis");
    EXPECT_NEAR(Peel::CalculateAngle({0, 0}, {0, -1}), 270, kNear);
    EXPECT_NEAR(Peel::CalculateAngle({-7, 0}, {0, 14}), 63.4349f, 1e-3f);
    EXPECT_NEAR(Peel::CalculateAngle({0, 0}, {1, 0}), 0, kNear);
}

TEST(PeelGeometry, TheFirstStepFoldsAlmostToTheFarCornerAndTheLastLiesNearlyFlat) {
    const float reach = Peel::FarCornerReach(10, 20, 2);
    EXPECT_FLOAT_EQ(reach, 20);  // 10 along the bottom plus 20 / 2 up the side
    const int startStep = 70;
    const float delta = reach / (startStep + 0.5f);
    const auto foldAt = [&](int step) {
        return Peel::FindLineRectangleIntersections(kSticker, {-delta * static_cast<float>(step), 0},
                                                    {0, delta * 2 * static_cast<float>(step)});
    };
    auto first = foldAt(startStep);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->count, 2) << "still on the sticker";
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(Vec2::Distance(first->points[static_cast<size_t>(i)], {-10, 20}), 0.5f);
    auto last = foldAt(1);
    ASSERT_TRUE(last);
    ASSERT_EQ(last->count, 2);
    EXPECT_LT(Vec2::Distance(last->points[0], {0, 0}), 0.6f) << "the fold hugs the corner";
}

}  // namespace
