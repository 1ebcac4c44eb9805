/*
 * Asks one small element catalogue, supplied by the fixture's Catalogue(), for names, recipes,
 * categories, descriptions, search results, sort orders and images, and compares the answers with
 * literal values. The literals mirror the fixture's data, so an element added or renamed there
 * means working these lists out again. Most tests just query; the sorting test first unlocks
 * elements, and the image test first fills the engine's resources, because both results depend on
 * what happened before the query.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/Elements/CatalogueFixture.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementImage;

TEST_F(CatalogueTest, LookupsByIdAndName) {
    EXPECT_EQ(Catalogue().GetNameById(15), "Steam");
    // An unknown id gives an empty optional, so it can't be mistaken for an element whose name is
    // the empty string.
    EXPECT_EQ(Catalogue().GetNameById(999), std::nullopt);
    int id = 0;
    EXPECT_TRUE(Catalogue().TryGetIdWithName("Mist", id));
    EXPECT_EQ(id, 20);
    // Names match by exact case. A failed lookup also overwrites the output: id held 20 from the
    // call before and becomes -1, so a caller can't go on with the old id.
    EXPECT_FALSE(Catalogue().TryGetIdWithName("mist", id));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(Catalogue().GetAllId(), (std::vector<int>{1, 2, 3, 4, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(Catalogue().Finals(), (std::vector<int>{17, 22}));
}

TEST_F(CatalogueTest, MakesListsResolveNamesAndNeverReadNull) {
    EXPECT_EQ(Catalogue().GetMakesListOf(1), (std::vector<int>{15, 16, 18, 20, 22}));
    // One name of this element's "makes" list resolves and the other is dropped, so the result can
    // be shorter than the authored list.
    EXPECT_EQ(Catalogue().GetMakesListOf(14), (std::vector<int>{22}));  // "Nowhere" names no element
    EXPECT_TRUE(Catalogue().GetMakesListOf(23).empty());                // no "makes" key
    EXPECT_TRUE(Catalogue().GetMakesListOf(999).empty());               // no entry at all
}

TEST_F(CatalogueTest, CategoriesAndMissionGroups) {
    EXPECT_EQ(Catalogue().GetCategoryById(1), "Nature");  // first in display order
    EXPECT_EQ(Catalogue().GetCategoryById(15), "Liquids");
    EXPECT_EQ(Catalogue().GetCategoryById(17), "");
    // The group comes back as a pointer, null when the element has none, so this has to be an
    // ASSERT: the next line dereferences it.
    ASSERT_NE(Catalogue().GetListFilia(1), nullptr);
    EXPECT_EQ(*Catalogue().GetListFilia(1), (std::vector<int>{15, 16}));
    EXPECT_EQ(Catalogue().GetListFilia(3), nullptr);

    struct Row {
        std::vector<int> input;
        std::vector<std::string> categories;
        std::vector<int> expected;
    };
    const Row rows[] = {
        {{15, 1, 4, 1, 17}, {"Liquids", "Sky"}, {15, 1, 4, 1}},  // input order, repeats kept
        {{15, 1}, {"Unknown"}, {}},
        {{15, 1}, {}, {}},
    };
    // The filter walks the input, not the category. 17 is in no category and drops out, while the
    // second 1 stays because repeats are not merged.
    for (const Row& r : rows) EXPECT_EQ(Catalogue().FiltByCategory(r.input, r.categories), r.expected);
    EXPECT_EQ(Catalogue().AllElementIdInCategory({"Sky", "Nature"}),
              (std::vector<int>{1, 3, 4, 14, 16, 19, 21, 22, 23}));
}

TEST_F(CatalogueTest, DescriptionsFallBackToTheCategorySentence) {
    EXPECT_EQ(Catalogue().GetDescriptionById(15), "Water that got too hot to stay put.");
    EXPECT_EQ(Catalogue().GetDescriptionById(16), "Mud belongs to Nature category");  // authored but empty
    // The two spaces are intended: the sentence is built around an empty category name. For 999
    // the element name is empty too, which leaves the leading space.
    EXPECT_EQ(Catalogue().GetDescriptionById(17), "Lava belongs to  category");       // in no category
    EXPECT_EQ(Catalogue().GetDescriptionById(999), " belongs to  category");
}

TEST_F(CatalogueTest, SearchIgnoresCaseAndAnEmptyQueryHandsTheListBack) {
    std::vector<int> all = Catalogue().GetAllId();
    // The address is taken before the move. Finding the same address in the result proves that the
    // empty query returned the caller's storage instead of a copy; an equal but copied list would
    // fail.
    const int* buffer = all.data();
    std::vector<int> same = Catalogue().Search(std::move(all), "");
    EXPECT_EQ(same.data(), buffer);

    struct Row {
        const char* query;
        std::vector<int> expected;
    };
    // The query may sit anywhere in the name: "ST" finds the start of Steam and the end of Mist.
    // The test runs one way, so "Waterfall" does not find the shorter name Water.
    const Row rows[] = {
        {"ST", {15, 20}},  // Steam, Mist
        {"a", {1, 3, 4, 15, 17, 18, 19, 22}},
        {"zINC", {23}},
        {"Waterfall", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.query);
        EXPECT_EQ(Catalogue().Search(Catalogue().GetAllId(), r.query), r.expected);
    }
    EXPECT_FALSE(Catalogue().IsNameContains(999, "a"));
}

TEST_F(CatalogueTest, SortsByCharacterCodeAndByDiscovery) {
    // Upper case before lower case; an id without a name is left out.
    EXPECT_EQ(Catalogue().SortByAlphabet({23, 15, 4, 999, 1}), (std::vector<int>{4, 15, 1, 23}));
    // Unlocked against id order, 20 before 15, so that sorting by discovery can't be confused with
    // sorting by id. The result is 1, known from the start, then 20, then 15; 999 and 16 are
    // undiscovered and drop out.
    Catalogue().UnlockElementById(20);
    Catalogue().UnlockElementById(15);
    EXPECT_EQ(Catalogue().SortByDiscovery({15, 999, 20, 1, 16}), (std::vector<int>{1, 20, 15}));
    EXPECT_EQ(Catalogue().GetUnlockedElementsName(),
              (std::vector<std::string>{"Water", "Fire", "Earth", "Air", "Light", "Mist", "Steam"}));
}

TEST_F(CatalogueTest, ImagesAreLoadedOnceAndAMissingOneStaysMissing) {
    auto icon = std::make_shared<ElementImage>(ElementImage{"steam"});
    auto bg = std::make_shared<ElementImage>(ElementImage{"bg2"});
    auto defaultBg = std::make_shared<ElementImage>(ElementImage{"bg1"});
    // The images must be in place before the first request, because the answer to that request is
    // the one that is kept, even when it is null.
    engine::Resources::Put<ElementImage>("Icons/15", icon);
    engine::Resources::Put<ElementImage>("ElementBackgrounds/icon_bg_2", bg);
    engine::Resources::Put<ElementImage>("ElementBackgrounds/icon_bg_1", defaultBg);

    EXPECT_EQ(Catalogue().GetIconById(15), icon);
    EXPECT_EQ(Catalogue().GetIconById(16), nullptr);
    EXPECT_EQ(Catalogue().GetBackgroundById(15), bg);
    EXPECT_EQ(Catalogue().GetBackgroundById(16), defaultBg);

    // Later changes to the resources do not reach the cached answers.
    engine::Resources::ClearCache();
    // Icon 16 exists from here on, but the earlier request found nothing and that null was
    // remembered.
    engine::Resources::Put<ElementImage>("Icons/16", icon);
    EXPECT_EQ(Catalogue().GetIconById(16), nullptr);
    EXPECT_EQ(Catalogue().GetIconById(15), icon);
    EXPECT_EQ(Catalogue().GetBackgroundById(16), defaultBg);

    // Id 14 has not been asked for yet, so its icon is still loaded now, after the cache was
    // cleared.
    engine::Resources::Put<ElementImage>("Icons/14", icon);
    EXPECT_EQ(Catalogue().GetCategoryIcon("Sky"), icon);
    // 15 belongs to Liquids and has an icon, yet the category has none: a category does not borrow
    // the icon of whichever member happens to have one.
    EXPECT_EQ(Catalogue().GetCategoryIcon("Liquids"), nullptr);
    EXPECT_EQ(Catalogue().GetNameSoundById(15), nullptr);
}

}  // namespace
