/*
 * Tests small helpers for vectors, enums, arrays, random picks and the scene hierarchy. The
 * conversions, the enum parsing and the array helpers need no engine and run as plain tests. The
 * random picks and the hierarchy helpers run in a fixture that owns an engine world; its fixed
 * seed makes the draws repeat, and the hierarchy test counts the objects left in it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/effects/UIParticles.h"
#include "game/Scripts/Utils/Brasko/Extensions.h"

enum class Season { Spring, Summer, Autumn, Winter };

// The names ToEnum<Season>() parses. A specialization cannot stand in the unnamed namespace below,
// so it comes before it. Keep the array size equal to the number of entries: a size of 5 with four
// entries would add an empty name paired with Spring, and "" could then parse as Spring.
template <>
struct EnumNames<Season> {
    static constexpr std::array<std::pair<std::string_view, Season>, 4> values{{{"Spring", Season::Spring},
                                                                                {"Summer", Season::Summer},
                                                                                {"Autumn", Season::Autumn},
                                                                                {"Winter", Season::Winter}}};
};

namespace {

using Brasko::Vector3Int;

class ExtensionsTest : public ::testing::Test {
  protected:
    engine::Engine world{engine::EngineDef{.seed = 11}};
};

struct TruncateCase {
    engine::Vec3 input;
    Vector3Int expected;
};

void PrintTo(const TruncateCase& c, std::ostream* os) {
    *os << c.input.x << ", " << c.input.y << ", " << c.input.z;
}

class ToVector3IntTest : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(ToVector3IntTest, TruncatesTowardsZero) {
    EXPECT_EQ(Extensions::ToVector3Int(GetParam().input), GetParam().expected);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Truncation differs from rounding down for negatives: -1.9 gives -1, not -2. The last case lies
// outside the range of int, where a plain cast is undefined: large values must stop at the ends of
// the range and NaN must become 0.
INSTANTIATE_TEST_SUITE_P(Cases, ToVector3IntTest,
                         ::testing::Values(TruncateCase{{1.9f, -1.9f, 0.2f}, {1, -1, 0}},
                                           TruncateCase{{-0.5f, 2.0f, -3.0f}, {0, 2, -3}},
                                           TruncateCase{{1e20f, -1e20f, kNaN}, {kIntMax, kIntMin, 0}}));

// ToV2 drops z, while ToFlat keeps z and sets y to 0.
TEST(ExtensionsConversionTest, DropOrFlattenAnAxis) {
    EXPECT_EQ(Extensions::ToV2({1, 2, 3}), engine::Vec2(1, 2));
    EXPECT_EQ(Extensions::ToFlat({1, 2, 3}), engine::Vec3(1, 0, 3));
}

TEST(ExtensionsEnumTest, NamesParseIgnoringCase) {
    EXPECT_EQ(Extensions::ToEnum<Season>("Autumn"), Season::Autumn);
    EXPECT_EQ(Extensions::ToEnum<Season>("wINTER"), Season::Winter);
    // The whole name has to match; a prefix or an empty text gives no value.
    EXPECT_EQ(Extensions::ToEnum<Season>("Wint"), std::nullopt);
    EXPECT_EQ(Extensions::ToEnum<Season>(""), std::nullopt);
}

TEST(ExtensionsArrayTest, ArrayHelpersReturnNewArrays) {
    const std::vector<int> original{1, 2, 3};
    EXPECT_EQ(Extensions::AddItemToArray(original, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Extensions::Reverse(original), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Extensions::SubtractFirstItemToArray(original), (std::vector<int>{2, 3}));
    // Taking the first item off an empty array gives an empty array, not a failure.
    EXPECT_EQ(Extensions::SubtractFirstItemToArray(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(Extensions::AddItemToArray(std::vector<int>{}, 9), std::vector<int>{9});
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3}));
}

TEST_F(ExtensionsTest, RandomPicksFromNothingAreNone) {
    // Zero and negative lengths give no index, so callers must check before they dereference the
    // result.
    EXPECT_EQ(Extensions::GetIndexOfArrayRandom(0), std::nullopt);
    EXPECT_EQ(Extensions::GetIndexOfArrayRandom(-3), std::nullopt);
    EXPECT_EQ(Extensions::GetRandomInArray(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(Extensions::GetRandomInArrayImprove(std::vector<std::string>{}), std::nullopt);
    EXPECT_EQ(Extensions::GetRandomInArray(std::vector<int>{7}), 7);
    EXPECT_EQ(Extensions::GetRandomInArrayImprove(std::vector<int>{7}), 7);
}

// Each weight is tested on its own, so the first index takes its own share plus every draw no
// weight passes: about 3 in 4 for a long array; past it every index is half as likely as the last.
TEST_F(ExtensionsTest, WeightedIndicesFavourTheFront) {
    std::map<int, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++counts[*Extensions::GetIndexOfArrayRandom(6)];
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 5);
    // Six weights that halve each time, 1 + 1/2 + ... + 1/32 = 2 - 1/32, give the first a share of
    // about 0.508. An index is taken when the draw lies between the next weight and its own, so
    // index 1 gets w0/2 - w0/4 = w0/4, about 0.127. Index 0 gets w0/2 plus the 1 - w0 above every
    // weight, about 0.746.
    const double w0 = 1 / (2 - 1 / 32.0);
    EXPECT_NEAR(counts[0] / double(kDraws), 1 - w0 / 2, 0.015);
    EXPECT_NEAR(counts[1] / double(kDraws), w0 / 4, 0.015);
    // The last index has no smaller weight after it and keeps its whole w0/32; index 4 gets w0/16
    // - w0/32, which is the same.
    EXPECT_NEAR(counts[4] / double(kDraws), counts[5] / double(kDraws), 0.01);

    std::map<int, int> picks;
    for (int i = 0; i < 1000; ++i) ++picks[*Extensions::GetRandomInArray(std::vector<int>{10, 20, 30})];
    // Checks only that each element can be picked, not how often.
    EXPECT_EQ(picks.size(), 3u);
}

TEST_F(ExtensionsTest, HierarchyHelpers) {
    auto* root = engine::SceneObject::Create("Root");
    auto* child = engine::SceneObject::Create("Child", root->transform());
    auto* grandchild = engine::SceneObject::Create("Grandchild", child->transform());

    // With false only the object itself changes; with true the layer reaches grandchildren too.
    Extensions::SetLayersRecursively(root, 3, false);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(child->layer(), 0);
    Extensions::SetLayersRecursively(root, 5, true);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(grandchild->layer(), 5);

    engine::SceneObject::Create("Second", root->transform());
    Extensions::DeleteChildren(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // Whole subtrees go at once, without a frame: of the four objects only Root is left.
    EXPECT_EQ(world.AllObjects().size(), 1u);
}

TEST_F(ExtensionsTest, PlayAllStartsTheParticlesOfTheObjectAndItsActiveDescendants) {
    // Nothing starts by itself, so a playing system proves that PlayAll() started it.
    const engine::UIParticlesDef waiting{.burst = 3, .playOnEnable = false, .seed = 1};
    auto* root = engine::SceneObject::Create("Confetti");
    auto* child = engine::SceneObject::Create("Left", root->transform());
    auto* grandchild = engine::SceneObject::Create("Spark", child->transform());
    auto* hidden = engine::SceneObject::Create("Hidden", root->transform());
    auto* outside = engine::SceneObject::Create("Elsewhere");
    auto* own = root->AddComponent<engine::UIParticles>(waiting);
    auto* deep = grandchild->AddComponent<engine::UIParticles>(waiting);
    auto* off = hidden->AddComponent<engine::UIParticles>(waiting);
    auto* other = outside->AddComponent<engine::UIParticles>(waiting);
    // Switched off before the call: an inactive descendant must be passed over.
    hidden->SetActive(false);

    Extensions::PlayAll(root);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_TRUE(deep->isPlaying());
    EXPECT_EQ(deep->particleCount(), 3);
    EXPECT_FALSE(off->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    // Null is accepted and does nothing; reaching the end of the test is the check.
    Extensions::PlayAll(nullptr);
}

}  // namespace
