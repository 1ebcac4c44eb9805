/*
 * Runs the GameUtils helpers on fixed inputs and on random draws. The table-driven suites feed
 * time texts and probability draws with known answers, and their PrintTo overloads let a failing
 * case be named by its input. The remaining tests share a fixture that holds a live engine and a
 * log capture, since they create scene objects, draw random numbers or count warnings. Random
 * helpers are judged by tolerances wide enough for normal scatter, not by exact sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"

namespace {

struct TimeCase {
    int time;
    const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.time;
}

class TimeToTextTest : public ::testing::TestWithParam<TimeCase> {};

// Minutes are not folded into hours, so 6000 s reads 100 : 00. Division truncates toward zero, so
// -65 splits into -1 and -5, and both parts carry the sign.
TEST_P(TimeToTextTest, WritesMinutesAndSeconds) {
    EXPECT_EQ(GameUtils::TimeToText(GetParam().time), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeToTextTest,
                         ::testing::Values(TimeCase{0, "00 : 00"}, TimeCase{65, "01 : 05"},
                                           TimeCase{3599, "59 : 59"}, TimeCase{6000, "100 : 00"},
                                           TimeCase{-65, "-01 : -05"}));

struct DrawCase {
    double v;
    int index;
    bool reported = false;  // the sums fall short of the draw: one error line
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.v;
}

// An entry is picked when its running sum is equal to or above the draw, so 0.25 still gives index
// 0 and 0.2500001 gives 1. A draw that no sum reaches falls to the last index, 7, and logs one
// error: 1.5 lies above the total, and NaN fails every comparison.
class IndexOfDrawTest : public ::testing::TestWithParam<DrawCase> {};

// The odds are floats summed in double, so the boundaries sit where the float values put them:
// 0.22f is a little below 0.22, and a draw of exactly 0.47 passes the second entry.
TEST_P(IndexOfDrawTest, PicksTheFirstEntryWhoseRunningSumReachesTheDraw) {
    engine::LogCapture log;
    EXPECT_EQ(GameUtils::IndexOfDraw(GetParam().v), GetParam().index);
    EXPECT_EQ(log.Count("Error in probability calculation"), GetParam().reported ? 1 : 0);
    // Counting all errors as well as this message shows that nothing else was reported.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), GetParam().reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IndexOfDrawTest,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{0.25, 0}, DrawCase{0.2500001, 1},
                                           DrawCase{0.4699999, 1}, DrawCase{0.47, 2}, DrawCase{0.9, 4},
                                           DrawCase{0.9000001, 5}, DrawCase{0.99, 7}, DrawCase{1, 7},
                                           DrawCase{1.5, 7, true},
                                           DrawCase{std::numeric_limits<double>::quiet_NaN(), 7, true}));

class GameUtilsTest : public ::testing::Test {
  protected:
    engine::Engine world{engine::EngineDef{.seed = 7}};
    engine::LogCapture log;
};

TEST_F(GameUtilsTest, RandomNumbersFollowTheOdds) {
    std::array<int, 8> counts{};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        int index = GameUtils::GetRandomNumber();
        // These are assertions, not expectations, because a bad index must end the test before it
        // is used to write into counts.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 8);
        ++counts[static_cast<size_t>(index)];
    }
    // For odds of 0.25 the standard deviation over 20000 draws is about 0.003, so 0.015 allows
    // nearly five of them.
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i] / double(kDraws), GameUtils::probabilities[i], 0.015) << "index " << i;
}

TEST_F(GameUtilsTest, PointsOnTheCircleCoverBothHalves) {
    int below = 0;
    for (int i = 0; i < 200; ++i) {
        engine::Vec2 p = GameUtils::RandomizeOnCircle();
        EXPECT_NEAR(p.x * p.x + p.y * p.y, 1.0f, 1e-5f);
        if (p.y < 0) ++below;
    }
    // About 100 of the 200 points should lie below the axis, with a standard deviation near 7. The
    // limits are more than five deviations away, yet a half circle, giving 0 or 200, would fail.
    EXPECT_GT(below, 60);
    EXPECT_LT(below, 140);
}

TEST_F(GameUtilsTest, ShufflingGivesAPermutationAndLeavesTheInputAlone) {
    const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
    bool changedOrder = false;
    for (int i = 0; i < 5; ++i) {
        std::vector<int> shuffled = GameUtils::RandomizeListOrder(input);
        // The order has to be compared before the sort below destroys it.
        changedOrder = changedOrder || shuffled != input;
        std::sort(shuffled.begin(), shuffled.end());
        // The input is ascending, so a sorted shuffle equals it only if no element was lost, added
        // or repeated.
        EXPECT_EQ(shuffled, input);
    }
    // One shuffle of eight may return the same order, once in 40320, so a single change among five
    // tries is enough.
    EXPECT_TRUE(changedOrder);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(GameUtils::RandomizeListOrder(std::vector<int>{}).empty());
}

TEST_F(GameUtilsTest, AWorldRectSpansTheCornersOfTheElement) {
    auto* root =
        engine::SceneObject::Create<engine::RectTransform>("Root")->transformAs<engine::RectTransform>();
    root->SetPosition({3, 4, 0});
    root->SetLocalScale({2, 2, 1});
    auto* element =
        engine::RectTransform::Create("Element", root, engine::RectDef::At({0.5f, 0.5f}, {10, 6}, {1, 0}));
    engine::Rect rect = GameUtils::GetWorldRect(element);
    // The element's centre is at (1, 0) in the root and its half size is (5, 3). The root doubles
    // and then shifts by (3, 4), so the lower corner is (-5, -2) and the size 20 x 12.
    EXPECT_FLOAT_EQ(rect.x, 3 + 2 * (1 - 5));
    EXPECT_FLOAT_EQ(rect.y, 4 + 2 * (0 - 3));
    EXPECT_FLOAT_EQ(rect.width, 20);
    EXPECT_FLOAT_EQ(rect.height, 12);
}

TEST_F(GameUtilsTest, ChildrenAreOrderedTopToBottomThenRightToLeft) {
    auto* parent = engine::SceneObject::Create("List");
    // The creation order differs from the expected one, and mid has the largest x, which must not
    // lift it above the two higher children. Those two tie at y = 5, where the larger x goes
    // first.
    std::vector<std::pair<const char*, engine::Vec3>> children{
        {"low", {0, -5, 0}}, {"high-left", {-1, 5, 0}}, {"mid", {9, 0, 0}}, {"high-right", {1, 5, 0}}};
    for (const auto& [name, position] : children)
        engine::SceneObject::Create(name, parent->transform())->transform()->SetPosition(position);

    GameUtils::SortChildByPositionY(parent->transform());

    std::vector<std::string> order;
    for (auto* child : parent->transform()->children()) order.push_back(child->sceneObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"high-right", "high-left", "mid", "low"}));
}

TEST_F(GameUtilsTest, ResizeMakesANewTextureOrNone) {
    engine::Texture texture(8, 4, engine::Color::White());
    auto half = GameUtils::Resize(&texture, 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->width(), 4);
    EXPECT_EQ(half->height(), 2);
    EXPECT_NE(half->id(), texture.id());
    auto exact = GameUtils::Resize(&texture, 3, 5);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->width(), 3);
    EXPECT_EQ(exact->height(), 5);

    // 0.8 and 0.4 pixels are cut to 0, not rounded up to a usable width of 1.
    EXPECT_FALSE(GameUtils::Resize(&texture, 0.1f));  // 0 x 0
    EXPECT_FALSE(GameUtils::Resize(&texture, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(GameUtils::Resize(nullptr, 2, 2));
    // The three refused calls account for all the warnings; the two successful resizes add none.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 3);
}

}  // namespace
