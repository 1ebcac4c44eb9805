#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

using Tolvarin::Runtime::DataAssets::ElementsSO;

namespace {

// The shipped catalogue, read through the game's own loader, starts a playable game: the five
// starters exist, the tutorial's first merge finds something new, and every element can be reached
// from the starters by merging (the closure of the starters under the recipes is the catalogue).
TEST(CatalogueProbeTest, TheShippedCatalogueIsPlayableFromTheStarters) {
    engine::Engine world;
    content::AddResourceRoots();
    auto catalogue = ElementsSO::LoadAsset();
    ASSERT_TRUE(catalogue);
    ASSERT_GE(catalogue->GetAllId().size(), 400u);

    const std::vector<int>& starters = ElementsSO::defaultUnlockId();
    EXPECT_EQ(starters, (std::vector<int>{1, 2, 3, 4, 14}));
    for (int id : starters) EXPECT_TRUE(catalogue->GetNameById(id)) << id;
    EXPECT_EQ(catalogue->GetNameById(1), "Water");
    EXPECT_EQ(catalogue->GetNameById(2), "Fire");

    const Tolvarin::Runtime::DataAssets::IdSet* steam = nullptr;
    ASSERT_TRUE(catalogue->CanMerge(steam, {1, 2}));
    EXPECT_TRUE(std::any_of(steam->begin(), steam->end(), [&](int id) {
        return std::find(starters.begin(), starters.end(), id) == starters.end();
    }));

    std::vector<int> discovered = starters;
    for (;;) {
        auto hidden = catalogue->GetHiddenElementsFor(discovered);
        if (hidden.empty()) break;
        for (auto& h : hidden) discovered.push_back(h.id);
    }
    std::set<int> reached(discovered.begin(), discovered.end());
    auto all = catalogue->GetAllId();
    EXPECT_EQ(reached, std::set<int>(all.begin(), all.end()));
}

}  // namespace
