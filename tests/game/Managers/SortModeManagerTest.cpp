/*
 * Checks that the sort mode manager writes and announces a mode only when it differs from the
 * current one, and that it falls back to Discovery when the save holds nothing usable. The
 * expectations read the save file through a separate store, so they see what reached the disk and
 * not what the manager remembers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/SortModeManager.h"

namespace {

using namespace progression_test;
using Tolvarin::Core::Enums::SortModeEnum;
using Tolvarin::Manager::SortModeManager;

class SortModeManagerTest : public ProgressionTest {};

TEST_F(SortModeManagerTest, ANewModeIsSavedAndAnnouncedTheCurrentOneChangesNothing) {
    SortModeManager sort;
    EXPECT_EQ(sort.CurrentSortMode(), SortModeEnum::Discovery) << "with no save entry";
    std::vector<SortModeEnum> heard;
    engine::ScopedSubscription listening =
        sort.OnSortModeChanged.Subscribe([&](SortModeEnum m) { heard.push_back(m); });

    // Discovery is already current through the fallback, so even the first explicit choice of it
    // leaves the save without an entry.
    sort.ChangeSortMode(SortModeEnum::Discovery);
    EXPECT_FALSE(OnDisk().HasKey(SortModeManager::SortModeSaveKey));
    EXPECT_TRUE(heard.empty());

    sort.ChangeSortMode(SortModeEnum::Alphabetically);
    // The repeat must add nothing: the list of announcements still holds a single Alphabetically.
    sort.ChangeSortMode(SortModeEnum::Alphabetically);
    EXPECT_EQ(heard, std::vector<SortModeEnum>{SortModeEnum::Alphabetically});
    EXPECT_EQ(OnDisk().Load(SortModeManager::SortModeSaveKey, SortModeEnum::Discovery),
              SortModeEnum::Alphabetically);
    EXPECT_EQ(SortModeManager().CurrentSortMode(), SortModeEnum::Alphabetically)
        << "the next run reads it back";
}

TEST_F(SortModeManagerTest, AnUnknownSavedModeSortsByDiscovery) {
    // The plain number 5 matches no mode. It has to be written before the manager opens this run's
    // save, which the helper asserts.
    SaveBeforeLaunch([](engine::SaveStore& s) { s.Save(SortModeManager::SortModeSaveKey, 5); });
    EXPECT_EQ(SortModeManager().CurrentSortMode(), SortModeEnum::Discovery);
    EXPECT_EQ(log.Count("unknown sort mode 5"), 1);
}

}  // namespace
