/*
 * Checks the list of categories built from the fixture's catalogue, the choice of the current one
 * and how long a pack lives. A pack puts an "All" entry ahead of the catalogue's categories,
 * chooses it silently on the first read and announces later choices only when they differ. Screens
 * get their pack from the scene's service container, so they share one choice until the next scene
 * loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace {

using namespace progression_test;
using Tolvarin::Runtime::Category::Category;
using Tolvarin::Runtime::Category::CategoryPack;
using Strings = std::vector<std::string>;

class CategoryPackTest : public ProgressionTest {};

TEST_F(CategoryPackTest, AllComesFirstWithEveryCategoryThenOneEntryPerCategoryInOrder) {
    CategoryPack pack;
    std::vector<std::pair<std::string, Strings>> entries;
    // Each entry is flattened to its name and keys so that the whole list can be compared by
    // value. Three catalogue categories give four entries, and "All" carries the keys of the other
    // three.
    for (const auto& category : pack.Categories()) entries.emplace_back(category->visualName, category->keys);
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, Strings>>{{"All", {"Elements", "Nature", "Sky"}},
                                                                     {"Elements", {"Elements"}},
                                                                     {"Nature", {"Nature"}},
                                                                     {"Sky", {"Sky"}}}));
}

TEST_F(CategoryPackTest, TheFirstReadChoosesAllAndOnlyANewChoiceIsAnnounced) {
    CategoryPack pack;
    std::vector<std::string> heard;
    engine::ScopedSubscription listening =
        pack.OnCategoryChange.Subscribe([&](std::shared_ptr<Category> c) { heard.push_back(c->visualName); });
    // Compares pointers: the current category is the very object in the list, not an equal copy.
    EXPECT_EQ(pack.CurrentCategory(), pack.Categories().front());
    EXPECT_EQ(pack.CurrentCategory()->visualName, "All");
    EXPECT_TRUE(heard.empty()) << "the first read chooses without an announcement";

    pack.ChangeCategory(pack.Categories().front());
    // A null choice is ignored: it neither announces anything nor clears the current category.
    pack.ChangeCategory(nullptr);
    EXPECT_TRUE(heard.empty());
    // Index 2 is Nature, because "All" takes index 0 and shifts the catalogue's order by one. Of
    // these three calls the second repeats the first, so two announcements remain.
    pack.ChangeCategory(pack.Categories()[2]);
    pack.ChangeCategory(pack.Categories()[2]);
    pack.ChangeCategory(pack.Categories()[0]);
    EXPECT_EQ(heard, (Strings{"Nature", "All"}));
    EXPECT_EQ(pack.CurrentCategory()->visualName, "All");
}

TEST_F(CategoryPackTest, ArrayKeysAreCopiedOnceOnTheFirstRequest) {
    Category category;
    category.keys = {"Sky"};
    EXPECT_EQ(category.ArrayKeys(), Strings{"Sky"});
    // Changing the keys after the first request does not reach the copy: keys now holds two names,
    // ArrayKeys still one. Keys must therefore be complete before anyone asks for the array.
    category.keys.push_back("Nature");
    EXPECT_EQ(category.ArrayKeys(), Strings{"Sky"});
}

TEST_F(CategoryPackTest, ScreensOfOneSceneShareOnePackAndTheNextSceneStartsOver) {
    world->RegisterScene("Next", [] {});
    auto first = ServiceContainer::Scene().Factory<CategoryPack>(true);
    EXPECT_EQ(ServiceContainer::Scene().Factory<CategoryPack>(true), first);
    // Moves the first scene's pack off "All", so that finding "All" after the load shows a fresh
    // pack and not a carried-over choice.
    first->ChangeCategory(first->Categories()[1]);
    world->LoadScene("Next");
    auto next = ServiceContainer::Scene().Factory<CategoryPack>(true);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->CurrentCategory()->visualName, "All");
}

}  // namespace
