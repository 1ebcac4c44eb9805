/*
 * Covers how ingredients turn into results, from the hash of a name set, through single merges, to
 * the scan that lists what the discovered elements could still make. CanMerge is checked first
 * against a fixed table. NaiveHidden then rebuilds the scan from CanMerge alone and serves as the
 * reference for GetHiddenElementsFor on random catalogues. That makes the table the foundation: a
 * mistake in CanMerge itself could pass the random comparison, since both sides might share it.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Scripts/Core/Equality/HashSetComparer.h"

namespace {

using Tolvarin::Core::Elements::HiddenElement;
using Tolvarin::Core::Equality::HashSetComparer;
using Tolvarin::Core::Equality::NameSet;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::DataAssets::IdSet;

TEST(HashSetComparerTest, SetsAreEqualAndHashAlikeInAnyOrder) {
    HashSetComparer cmp;
    struct Row {
        NameSet a, b;
        bool equal;
    };
    const Row rows[] = {
        {{"Water", "Fire"}, {"Fire", "Water"}, true},
        {{"Water"}, {"Water"}, true},
        {{}, {}, true},
        {{"Water"}, {"Water", "Fire"}, false},
        {{"Water", "Earth"}, {"Water", "Fire"}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.a.size());
        EXPECT_EQ(cmp(r.a, r.b), r.equal);
        if (r.equal) {
            // Equal sets must hash alike or a hashed lookup would miss them. Unequal sets get no
            // hash check, because collisions are allowed.
            EXPECT_EQ(cmp(r.a), cmp(r.b));
        }
    }
    EXPECT_EQ(cmp(NameSet{}), 0u);
}

struct MergeCase {
    const char* name;
    std::vector<int> ids;
    std::optional<IdSet> results;  // nullopt: no merge
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class CanMergeTest : public CatalogueTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CanMergeTest, AnswersTheRecipeTable) {
    const MergeCase& c = GetParam();
    // The output starts at a set no recipe yields, so a CanMerge that fails without resetting the
    // pointer to null is caught.
    const IdSet stale{-1};
    const IdSet* results = &stale;
    bool merged = Catalogue().CanMerge(results, std::span<const int>(c.ids));
    EXPECT_EQ(merged, c.results.has_value());
    if (c.results) {
        // Stops the test before the next line dereferences a null pointer.
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(*results, *c.results);
    } else {
        EXPECT_EQ(results, nullptr);
    }
}

// Ids are reduced to a set of names, so {1, 1} and {1} are the same question and both give 18. An
// unknown id must fail the whole merge: if 999 were merely skipped, {1, 999} would shrink to {1}
// and give 18 as well.
const MergeCase kMerges[] = {
    {"SharedRecipeInJsonOrder", {1, 2}, IdSet{15, 20}},
    {"ReversedIngredients", {2, 1}, IdSet{15, 20}},
    {"SelfWrittenTwice", {1, 1}, IdSet{18}},
    {"SelfFromOneId", {1}, IdSet{18}},
    {"SelfWrittenOnce", {3, 3}, IdSet{19}},
    {"SecondRecipeOfAnElement", {18, 14}, IdSet{22}},
    {"PairWithoutRecipe", {1, 4}, std::nullopt},
    {"UnknownId", {1, 999}, std::nullopt},
    {"UnknownFirstId", {999, 1}, std::nullopt},
    {"NoIds", {}, std::nullopt},
    {"ThreeIdsNameThreeNames", {1, 2, 3}, std::nullopt},
};

// The case name becomes part of the test name, so it has to be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Recipes, CanMergeTest, ::testing::ValuesIn(kMerges),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CatalogueTest, HiddenElementsComeInScanOrderWithTheFirstPair) {
    // Traced with 1, 2, 3, 4, 14 discovered: first 1 with itself gives 18, then 1 with 2 gives 15
    // and 20, 1 with 3 gives 16, 1 with 14 gives 22. Next 2 with 3 gives 17, and last 3 with
    // itself gives 19. Each result appears once, with the pair that reached it first, and a self
    // merge lists one id.
    const std::vector<HiddenElement> expected{
        {18, {1}}, {15, {1, 2}}, {20, {1, 2}}, {16, {1, 3}}, {22, {1, 14}}, {17, {2, 3}}, {19, {3}},
    };
    EXPECT_EQ(Catalogue().GetAllHiddenElement(), expected);
    std::optional<IdSet> recipe;
    EXPECT_TRUE(Catalogue().CanMergeAnyThing(recipe));
    EXPECT_EQ(recipe, (IdSet{1}));
}

TEST_F(CatalogueTest, AnElementWithTwoPairsComesWithThePairMetFirst) {
    // Light and Sea are discovered before Water, so {Light, Sea} is met before {Light, Water}.
    EXPECT_EQ(Catalogue().GetHiddenElementsFor({14, 18, 1}), (std::vector<HiddenElement>{{22, {14, 18}}}));
}

TEST_F(CatalogueTest, NothingMakeableGivesNoHiddenElements) {
    EXPECT_TRUE(Catalogue().GetHiddenElementsFor({4, 14}).empty());
    EXPECT_TRUE(Catalogue().GetHiddenElementsFor({}).empty());
    auto only =
        ElementsSO::FromAsset(nlohmann::json::parse(R"({"elementData": [{"id": 4, "name": "Air"}]})"));
    std::optional<IdSet> recipe;
    EXPECT_FALSE(only->CanMergeAnyThing(recipe));
    EXPECT_FALSE(recipe.has_value());
}

// The scan as written: every ordered pair of discovered ids through CanMerge.
std::vector<HiddenElement> NaiveHidden(const ElementsSO& catalogue, const std::vector<int>& discovered) {
    std::vector<HiddenElement> out;
    std::vector<int> reported;
    auto known = [](const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    for (int a : discovered)
        for (int b : discovered) {
            const IdSet* results = nullptr;
            // results may be dereferenced below because CanMerge sets it whenever it returns true.
            if (!catalogue.CanMerge(results, {a, b})) continue;
            for (int id : *results) {
                // Skipping ids already reported is what makes the first pair win: {b, a} comes
                // later than {a, b} and adds nothing.
                if (known(discovered, id) || known(reported, id)) continue;
                reported.push_back(id);
                out.push_back({id, a == b ? std::vector<int>{a} : std::vector<int>{a, b}});
            }
        }
    return out;
}

// A random catalogue: shared recipes, self recipes written once or twice, names that resolve to no
// element, a few repeated names, recipes of three names.
nlohmann::json RandomCatalogue(engine::Rng& rng, int count) {
    auto name = [](int i) { return "E" + std::to_string(i); };
    nlohmann::json elements = nlohmann::json::array();
    for (int i = 1; i <= count; ++i) {
        nlohmann::json recipes = nlohmann::json::array();
        int recipeCount = rng.Range(0, 4);
        for (int r = 0; r < recipeCount; ++r) {
            // Ingredients drawn from a small range so that recipes are shared often.
            int x = rng.Range(1, count / 3 + 2), y = rng.Range(1, count / 3 + 2);
            // Cases 0 to 3 produce the unusual recipe forms and the remaining draws an ordinary
            // pair. x and y can be equal, so the ordinary form yields self recipes too.
            switch (rng.Range(0, 10)) {
                case 0:
                    recipes.push_back({name(x)});
                    break;
                case 1:
                    recipes.push_back({name(x), name(x)});
                    break;
                case 2:
                    // Generated names are "E" plus a number, so "Missing" resolves to no element.
                    recipes.push_back({name(x), "Missing"});
                    break;
                case 3:
                    recipes.push_back({name(x), name(y), name(rng.Range(1, count))});
                    break;
                default:
                    recipes.push_back({name(x), name(y)});
                    break;
            }
        }
        // Now and then an element takes its predecessor's name, which creates a duplicate. For i =
        // 1 that name is "E0", which duplicates nothing but leaves recipes that ask for "E1"
        // without an element.
        std::string own = rng.Range(0, 50) == 0 ? name(i - 1) : name(i);
        elements.push_back({{"id", i}, {"name", own}, {"canBeMadeWith", recipes}});
    }
    return {{"elementData", elements}};
}

TEST(HiddenElementScanTest, MatchesThePairScanOnRandomCatalogues) {
    engine::Engine world;
    engine::LogCapture quiet;
    // The fixed seed gives the same catalogues on each run, so a failing round can be repeated.
    // Adding or reordering draws changes everything generated after them.
    engine::Rng rng(20240611);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        int count = rng.Range(5, 80);
        auto catalogue = ElementsSO::FromAsset(RandomCatalogue(rng, count));
        std::vector<int> ids;
        for (int i = 1; i <= count + 3; ++i) ids.push_back(i);  // a few unknown ids too
        // Shuffles from the back, swapping each place with one at or before it. This relies on
        // Range leaving out its upper bound: with i equal to the size, drawing i itself would
        // index past the end. Order matters because it decides which pair is met first.
        for (size_t i = ids.size(); i > 1; --i)
            std::swap(ids[i - 1], ids[static_cast<size_t>(rng.Range(0, static_cast<int>(i)))]);
        // Keeps a random number of the shuffled ids as the discovered ones, possibly none.
        ids.resize(static_cast<size_t>(rng.Range(0, count)));
        // Vector equality covers the ids, their order and the reported pair. ASSERT ends the run
        // at the first differing round, and the trace names it.
        ASSERT_EQ(catalogue->GetHiddenElementsFor(ids), NaiveHidden(*catalogue, ids));
    }
}

}  // namespace
