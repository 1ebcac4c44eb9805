/*
 * Tests a list that shows discovered elements as horizontal pages of cards. Discoveries, the
 * chosen category, the search text and the sort mode decide which ids are listed and in what
 * order; the list cuts them into pages, and a recycling scroller shows each page as one cell view.
 * Apart from the set-up test, each one calls Discover() before BuildList(), then changes the
 * filter, the sort or the scroll position. Checks read both the list (pages, ids, current page)
 * and the scroller (position, active views).
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/Runtime/UI/UnlockedElementList/ListTestWorld.h"

using namespace engine;
using Tolvarin::Core::Enums::SortModeEnum;

namespace {

// Discovered ids beyond the defaults -> the pages' sizes (defaults 1, 2, 3, 4, 14 are among ids 1..N).
struct PagingCase {
    int discovered;
    // Expected card count of each page, first to last. It must hold at least one entry, because
    // the test reads front().
    std::vector<size_t> pages;
};
// GoogleTest finds this by argument lookup and prints it for a failing case; otherwise it would
// dump the bytes of the struct.
void PrintTo(const PagingCase& c, std::ostream* os) {
    *os << c.discovered << " discovered";
}

class UnlockedElementHandlePaging : public ListTestWorld, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(UnlockedElementHandlePaging, PagesTheDiscoveredElementsByThreeRowsOfEightColumns) {
    Discover(GetParam().discovered);
    BuildList();
    EXPECT_EQ(list->CellViewMaxElement(), 8);
    EXPECT_EQ(PageSizes(), GetParam().pages);
    EXPECT_EQ(flick->MaxDataElements, static_cast<int>(GetParam().pages.size()));
    // Only the page in view has cards, so with 100 discovered this is 24, not 100.
    EXPECT_EQ(ShownIds().size(), GetParam().pages.front()) << "the first page's cards are built";
}

// The cases sit on both sides of a full page of 3 * 8 = 24: 24 fills one, 25 opens a second with a
// single card. From 24 on, the starter 14 lies within 1..N and is not counted twice.
INSTANTIATE_TEST_SUITE_P(Cases, UnlockedElementHandlePaging,
                         ::testing::Values(PagingCase{0, {5}},    // only the five starters
                                           PagingCase{12, {13}},  // 1..12 and the starter 14
                                           PagingCase{24, {24}}, PagingCase{25, {24, 1}},
                                           PagingCase{48, {24, 24}}, PagingCase{49, {24, 24, 1}},
                                           PagingCase{100, {24, 24, 24, 24, 4}}));

TEST_F(ListTestWorld, TheListWaitsForTheEndOfItsFirstFrame) {
    // Put together by hand, so that the list can be looked at before a frame has run.
    listRect =
        RectTransform::Create("UnlockedList", scene.canvasRect, RectDef{.sizeDelta = {kListWidth, 660}});
    recycling = listRect->sceneObject()->AddComponent<RecyclingList>(
        RecyclingListDef{.orientation = ListOrientation::Horizontal});
    list = listRect->sceneObject()->AddComponent<UnlockedElementHandle>();
    // The scroller and the page template are assigned before the frame, since the set-up takes
    // place at its end.
    list->scroller = recycling;
    list->cellViewPref = PageTemplate();
    EXPECT_FALSE(list->IsSetUp());
    scene.Frame();
    EXPECT_TRUE(list->IsSetUp());
    EXPECT_EQ(recycling->delegate(), list);
}

TEST_F(ListTestWorld, CardsShowTheirPageInDiscoveryOrderAndThePaddingCentresTheGrid) {
    Discover(30);
    BuildList();
    Frames(1);  // the page re-centres its grid at the end of the frame after it was filled
    // The five starters lead, then the rest run from the highest id down, skipping 14: 5 starters,
    // 30..15 (16 cards) and 13, 12, 11 make 24. Ids 10..5 fall to the second page.
    std::vector<int> firstPage = {1,  2,  3,  4,  14, 30, 29, 28, 27, 26, 25, 24,
                                  23, 22, 21, 20, 19, 18, 17, 16, 15, 13, 12, 11};
    EXPECT_EQ(ShownIds(), firstPage);
    auto* page = static_cast<CellView*>(recycling->activeCellViews().front());
    // floor((1000 - 8 * 100 - 7 * 10) / 2)
    EXPECT_EQ(page->Grid()->padding().left, 65);
    EXPECT_EQ(page->Grid()->padding().right, 65);
    auto* pageRect = page->sceneObject()->transformAs<RectTransform>();
    auto* first = page->ShownCards().front()->sceneObject()->transformAs<RectTransform>();
    // Measured in the page's own space from its left edge, so neither the scroll position nor the
    // page's pivot affects the result.
    float left = pageRect->InverseTransformPoint(first->GetWorldCorners()[0]).x - pageRect->rect().xMin();
    EXPECT_NEAR(left, 65, 0.5f) << "the rebuild lays the grid out at once";
}

TEST_F(ListTestWorld, NothingPassingTheFilterGivesOneEmptyPageAtPageZero) {
    Discover(60);
    BuildList();
    list->searchQuery = "zzz";
    // The query was set through the field, so the list has to be told to rebuild;
    // UpdateSearchQuery() does both in one call.
    list->LoadData();
    // One page without cards, not zero pages, so page 0 remains a valid index.
    EXPECT_EQ(PageSizes(), std::vector<size_t>{0});
    EXPECT_EQ(list->CurrentPage(), 0);
    EXPECT_TRUE(ShownIds().empty());
}

TEST_F(ListTestWorld, ADiscoveryKeepsThePageInView) {
    Discover(80);
    BuildList();
    // 80 ids make pages of 24, 24, 24 and 8, so index 3 is the last page.
    recycling->JumpToDataIndex(3);
    EXPECT_EQ(list->CurrentPage(), 3);
    // The new id is the 81st and sorts last, so the last page grows from 8 to 9 cards and the page
    // count stays at 4.
    ElementsSO::Instance().UnlockElementById(100);
    EXPECT_EQ(AllIds().back(), 100) << "rebuilt inside the unlock call";
    EXPECT_EQ(list->CurrentPage(), 3);
    EXPECT_NEAR(recycling->scrollPosition(), 3 * kListWidth, 0.5f);
    EXPECT_EQ(recycling->activeCellViews().size(), 1u);
    EXPECT_EQ(recycling->activeCellViews().front()->dataIndex(), 3);
}

TEST_F(ListTestWorld, APageBeyondTheNewCountFallsBackToPageZero) {
    Discover(80);
    BuildList();
    recycling->JumpToDataIndex(3);
    list->searchQuery = "Ea";  // Eaa..Eaz: 26 names, two pages
    list->LoadData();
    EXPECT_EQ(PageSizes(), (std::vector<size_t>{24, 2}));
    // Page 3 is gone, and the list goes to the first page, not to the nearest one left, page 1.
    EXPECT_EQ(list->CurrentPage(), 0);
    EXPECT_NEAR(recycling->scrollPosition(), 0, 0.5f);
    recycling->JumpToDataIndex(1);
    // Whatever matched "Ea" also matches "E", so there are still at least two pages.
    list->searchQuery = "E";
    list->LoadData();
    EXPECT_EQ(list->CurrentPage(), 1) << "a page that still exists stays";
}

TEST_F(ListTestWorld, SortModeOrdersAlphabeticallyAndBack) {
    Discover(10);
    BuildList();
    EXPECT_EQ(AllIds(), (std::vector<int>{1, 2, 3, 4, 14, 10, 9, 8, 7, 6, 5}));
    Sort().ChangeSortMode(SortModeEnum::Alphabetically);
    // The test names rise with the id, so alphabetical order is id order and 14 loses its place
    // among the starters.
    EXPECT_EQ(AllIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14}));
    Sort().ChangeSortMode(SortModeEnum::Discovery);
    EXPECT_EQ(AllIds(), (std::vector<int>{1, 2, 3, 4, 14, 10, 9, 8, 7, 6, 5}));
}

TEST_F(ListTestWorld, CategoryAndSearchFilterTogether) {
    Discover(30);
    BuildList();
    const auto& categories = Pack().Categories();
    auto even = std::find_if(categories.begin(), categories.end(),
                             [](const auto& c) { return c->visualName == "Even"; });
    // The iterator is dereferenced next, so a missing category has to end the test here.
    ASSERT_NE(even, categories.end());
    Pack().ChangeCategory(*even);
    std::vector<int> ids = AllIds();
    EXPECT_EQ(ids.size(), 15u);
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id % 2 == 0; }));
    list->UpdateSearchQuery("Eb");  // ids 27..30 are "Eba".."Ebd"
    // The category still applies: of 27..30 only the even ids pass.
    EXPECT_EQ(AllIds(), (std::vector<int>{30, 28}));
    Pack().ChangeCategory(categories.front());  // "All"
    // Changing the category keeps the search text, so four ids come back, not thirty.
    EXPECT_EQ(AllIds(), (std::vector<int>{30, 29, 28, 27}));
}

TEST_F(ListTestWorld, GetCardByIdFindsOnlyCardsOfBuiltPages) {
    Discover(60);
    BuildList();
    Transform* card = list->GetCardById(14);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sceneObject()->GetComponent<ElementCard>()->Id(), 14);
    // Null means "no card built", not "not discovered": id 5 is listed last of 60, on the third
    // page.
    EXPECT_EQ(list->GetCardById(5), nullptr) << "id 5 is on the last page, which is not built";
    EXPECT_EQ(list->GetCardById(999), nullptr);
}

TEST_F(ListTestWorld, AListWithoutWidthHasNoColumnsAndOneEmptyPage) {
    Discover(10);
    BuildList(0);
    EXPECT_EQ(list->CellViewMaxElement(), 0);
    // With zero columns a page can hold nothing, yet the eleven discovered elements must still
    // lead to a single empty page.
    EXPECT_EQ(PageSizes(), std::vector<size_t>{0});
    EXPECT_EQ(list->CurrentPage(), 0);
}

TEST_F(ListTestWorld, ScrollingTracksThePageInView) {
    Discover(80);
    BuildList();
    // The current page changes when the scroll reaches the start of the next page, not halfway:
    // 1999 / 1000 is still page 1.
    recycling->SetScrollPosition(1999);
    EXPECT_EQ(list->CurrentPage(), 1);
    recycling->SetScrollPosition(2000);
    EXPECT_EQ(list->CurrentPage(), 2);
}

TEST_F(ListTestWorld, ScrollingBackAndForthMakesNoMoreCards) {
    Discover(100);
    BuildList();
    // The first pass visits all five pages, so whatever cards they need exist before the count is
    // taken.
    for (int page = 0; page < 5; ++page) recycling->JumpToDataIndex(page);
    int cards = 0;
    for (Transform* child : recycling->container()->children()) cards += child->childCount();
    for (int round = 0; round < 3; ++round)
        for (int page = 4; page >= 0; --page) recycling->JumpToDataIndex(page);
    int after = 0;
    for (Transform* child : recycling->container()->children()) after += child->childCount();
    EXPECT_EQ(after, cards);
    // Five pages are served by at most three views, which shows that views are reused.
    EXPECT_LE(recycling->viewsCreated(), 3);
}

}  // namespace
