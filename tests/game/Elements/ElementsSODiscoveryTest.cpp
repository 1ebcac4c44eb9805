/*
 * Tests which elements count as discovered, how that list is saved and restored, and how listeners
 * hear of a discovery. An unlock adds the id, saves the whole list and then calls the listeners in
 * their order; an id that is already known does none of this. A saved list is cleaned when it is
 * loaded, with unknown and repeated ids dropped and absent starters put back in front.
 */
#include <ostream>
#include <string>
#include <vector>

#include "game/Elements/CatalogueFixture.h"

namespace {

TEST_F(CatalogueTest, ANewGameStartsWithTheDefaultIdsAndSavesNothing) {
    EXPECT_EQ(Catalogue().UnlockedIds(), (std::vector<int>{1, 2, 3, 4, 14}));
    EXPECT_EQ(Catalogue().DefaultUnlockCount(), 5);
    // Checked after the list has been read, so it also shows that loading the defaults does not
    // write them.
    EXPECT_FALSE(engine::SaveStore::Main().HasKey("UnlockedIdSaveKey"));
}

TEST_F(CatalogueTest, ADiscoverySavesTheWholeListAndKeepsTheDefaults) {
    Catalogue().UnlockElementById(15);
    EXPECT_EQ(Saved(), (std::vector<int>{1, 2, 3, 4, 14, 15}));
    // The starter list has to stay separate from the running one; if unlocking added to it, a new
    // game would begin with Steam.
    EXPECT_EQ(ElementsSO::defaultUnlockId(), (std::vector<int>{1, 2, 3, 4, 14}));

    // A new run reads the saved list back.
    Relaunch();
    EXPECT_EQ(Catalogue().UnlockedIds(), (std::vector<int>{1, 2, 3, 4, 14, 15}));
}

TEST_F(CatalogueTest, ListenersRunInOrderAfterTheSave) {
    std::vector<std::string> calls;
    // Makes a listener that looks at the stored list at the moment it is called and marks its
    // entry if the new id is not yet the last one saved.
    auto listener = [&](const std::string& tag) {
        return [&, tag](int id) {
            auto saved = Saved();
            bool savedFirst = !saved.empty() && saved.back() == id;
            calls.push_back(tag + ":" + std::to_string(id) + (savedFirst ? "" : " (not saved yet)"));
        };
    };
    // The second argument is the place in the call order and -1 means last. Adding mission, list,
    // board at 0, late and then the empty one at 1 gives board, empty, mission, list, late.
    auto mission = Catalogue().AddListenerToUnlockEvent(listener("mission"), -1);
    auto list = Catalogue().AddListenerToUnlockEvent(listener("list"), -1);
    auto board = Catalogue().AddListenerToUnlockEvent(listener("board"), 0);
    auto late = Catalogue().AddListenerToUnlockEvent(listener("late"), 99);  // past the end: last
    auto empty = Catalogue().AddListenerToUnlockEvent(nullptr, 1);           // keeps its place, does nothing

    Catalogue().UnlockElementById(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"board:15", "mission:15", "list:15", "late:15"}));

    calls.clear();
    Catalogue().RemoveListenerToUnlockEvent(list);
    Catalogue().UnlockElementById(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"board:16", "mission:16", "late:16"}));
}

TEST_F(CatalogueTest, UnlockingAKnownIdCallsNothingAndWritesNothing) {
    int calls = 0;
    auto sub = Catalogue().AddListenerToUnlockEvent([&](int) { ++calls; }, -1);
    Catalogue().UnlockElementById(15);
    // With the key gone, a write by the calls below would show up as the key coming back.
    ASSERT_TRUE(engine::SaveStore::Main().DeleteKey("UnlockedIdSaveKey"));

    Catalogue().UnlockElementById(15);
    // Id 1 is a starter, known without having been discovered. The six ids counted below are the
    // five starters and 15.
    Catalogue().UnlockElementById(1);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::SaveStore::Main().HasKey("UnlockedIdSaveKey"));
    EXPECT_EQ(Catalogue().UnlockedIds().size(), 6u);
}

TEST_F(CatalogueTest, ListenersAreCalledOverASnapshot) {
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one refers to its own subscription and
    // fills in added while it runs.
    engine::Subscription first, added, second;
    first = Catalogue().AddListenerToUnlockEvent(
        [&](int) {
            calls.push_back("first");
            Catalogue().RemoveListenerToUnlockEvent(first);  // itself: the others still run
            added = Catalogue().AddListenerToUnlockEvent([&](int) { calls.push_back("added"); }, 0);
        },
        -1);
    second = Catalogue().AddListenerToUnlockEvent([&](int) { calls.push_back("second"); }, -1);

    Catalogue().UnlockElementById(15);
    // A listener added during a round waits for the next one, even at place 0, and removing the
    // running listener does not make the round skip second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    Catalogue().UnlockElementById(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "second"}));
}

TEST_F(CatalogueTest, AFailingListenerCannotLoseTheDiscovery) {
    auto sub =
        Catalogue().AddListenerToUnlockEvent([](int) { throw std::runtime_error("listener failed"); }, -1);
    // The exception reaches the caller, but the list was saved before the listeners ran, so the
    // discovery is kept.
    EXPECT_THROW(Catalogue().UnlockElementById(15), std::runtime_error);
    EXPECT_EQ(Saved(), (std::vector<int>{1, 2, 3, 4, 14, 15}));
}

struct LoadCase {
    const char* name;
    std::vector<int> saved;
    std::vector<int> loaded;
    std::string logged;  // the warning line, empty for none
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// CatalogueTest is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SavedListLoadTest : public CatalogueTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SavedListLoadTest, KeepsKnownIdsOnceWithTheStarters) {
    const LoadCase& c = GetParam();
    // The saved list is read when the catalogue is first used, so it has to be stored before the
    // first call to Catalogue(). Clearing the log leaves only the lines of that load.
    engine::SaveStore::Main().Save("UnlockedIdSaveKey", c.saved);
    log.Clear();
    EXPECT_EQ(Catalogue().UnlockedIds(), c.loaded);
    auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_EQ(warnings, c.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
    // The clean-up is not written back: only a discovery writes the list.
    EXPECT_EQ(Saved(), c.saved);
}

// In UnknownAndRepeated, 1, 2 and 15 are kept in saved order, and the absent starters 3, 4 and 14
// go in front. Of the eight 15s one is kept and seven are dropped; the warning gives the full
// count but names only the first five.
const LoadCase kLoads[] = {
    {"Clean", {1, 2, 3, 4, 14, 15}, {1, 2, 3, 4, 14, 15}, ""},
    {"UnknownAndRepeated",
     {1, 999, 2, 1, 15, 15},
     {3, 4, 14, 1, 2, 15},
     "ElementsSO: dropped 3 discovered ids that are unknown or repeated: 999, 1, 15"},
    {"ManyDroppedAreCountedNotAllNamed",
     {15, 15, 15, 15, 15, 15, 15, 15},
     {1, 2, 3, 4, 14, 15},
     "ElementsSO: dropped 7 discovered ids that are unknown or repeated: 15, 15, 15, 15, 15, ..."},
    {"NoStartersGetsThemBackInFront", {16, 15, 3}, {1, 2, 4, 14, 16, 15, 3}, ""},
    {"Empty", {}, {1, 2, 3, 4, 14}, ""},
};

INSTANTIATE_TEST_SUITE_P(SavedLists, SavedListLoadTest, ::testing::ValuesIn(kLoads),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CatalogueTest, ASavedListOfTheWrongTypeGivesTheDefaults) {
    // A string is stored where a list of integers is expected, and the load must fall back to the
    // starters instead of failing.
    engine::SaveStore::Main().Save("UnlockedIdSaveKey", std::string("1,2,3"));
    EXPECT_EQ(Catalogue().UnlockedIds(), (std::vector<int>{1, 2, 3, 4, 14}));
}

}  // namespace
