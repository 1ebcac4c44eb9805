/*
 * Checks the list's page arithmetic on plain numbers, with no scene or fixture. Tables of cases
 * cover how many columns fit, how ids are split into pages and where a flick leads, and two short
 * tests cover the page at a scroll position and the unlaid list. A width of zero or less stands
 * for a list without a layout, and the functions must still give a usable answer for it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "game/Scripts/Runtime/UI/UnlockedElementList/ListPaging.h"

using Tolvarin::Runtime::UI::UnlockedElementList::ListPaging;

namespace {

// A count of n columns needs left + right + n * cell + (n - 1) * spacing. current is the count in
// use before the call, handed back when the width is not positive.
struct ColumnCase {
    float left, right, cell, spacing, width;
    int current, columns;
};
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << "L" << c.left << " R" << c.right << " C" << c.cell << " S" << c.spacing << " W" << c.width;
}

class ListPagingColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ListPagingColumns, CountsTheColumnsThatFitStrictly) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(ListPaging::ColumnCount(c.left, c.right, c.cell, c.spacing, c.width, c.current), c.columns);
}

// The last row needs 48 + 5 * 156 + 4 * 14 = 884 for five columns and 1054 for six, so 1040 gives
// five. With cell and spacing both zero any number of columns would fit, so the count must not
// simply go on until one fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListPagingColumns,
    ::testing::Values(ColumnCase{20, 20, 100, 10, 1000, 0, 8},  // 8 need 910, 9 need 1020
                      ColumnCase{20, 20, 100, 10, 1020, 0, 8},  // 9 exactly: not strictly
                      ColumnCase{20, 20, 100, 10, 1021, 0, 9},
                      ColumnCase{0, 0, 100, 0, 100, 0, 1},  // one that fills W still counts
                      ColumnCase{0, 0, 100, 0, 50, 0, 1},   // never fewer than one
                      ColumnCase{0, 0, 100, 10, 0, 0, 0},   // not laid out: unchanged
                      ColumnCase{0, 0, 100, 10, -5, 3, 3},
                      ColumnCase{0, 0, 0, 0, 500, 0, 1},  // a zero-width template ends
                      ColumnCase{24, 24, 156, 14, 1040, 0, 5}));

struct SplitCase {
    int count, perPage;
    std::vector<size_t> pageSizes;
};
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.count << " ids, " << c.perPage << " a page";
}

class ListPagingSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ListPagingSplit, SplitsIntoPagesInOrder) {
    const SplitCase& c = GetParam();
    std::vector<int> ids;
    // Ids start at 100, so an id mistaken for an index would show.
    for (int i = 0; i < c.count; ++i) ids.push_back(100 + i);
    auto pages = ListPaging::Split(ids, c.perPage);
    // Stops the test on a wrong page count, because the loop below uses the same index for both
    // vectors.
    ASSERT_EQ(pages.size(), c.pageSizes.size());
    std::vector<int> joined;
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].elementIds.size(), c.pageSizes[p]) << "page " << p;
        joined.insert(joined.end(), pages[p].elementIds.begin(), pages[p].elementIds.end());
    }
    // With no room on a page the ids are dropped and one empty page comes back, so there is no
    // order to compare.
    if (c.perPage > 0) {
        EXPECT_EQ(joined, ids);
    }
}

// No ids still give one empty page, not an empty list of pages. 49 ids make two full pages and a
// third with the one left over.
INSTANTIATE_TEST_SUITE_P(Cases, ListPagingSplit,
                         ::testing::Values(SplitCase{0, 24, {0}}, SplitCase{1, 24, {1}},
                                           SplitCase{24, 24, {24}}, SplitCase{25, 24, {24, 1}},
                                           SplitCase{49, 24, {24, 24, 1}}, SplitCase{10, 0, {0}}));

TEST(ListPaging, PageAtFloorsAndToleratesAnUnlaidList) {
    EXPECT_EQ(ListPaging::PageAt(0, 1000), 0);
    EXPECT_EQ(ListPaging::PageAt(999, 1000), 0);
    EXPECT_EQ(ListPaging::PageAt(1000, 1000), 1);
    // 3.5 pages floor to 3, unlike StartIndex, which rounds to the nearest page.
    EXPECT_EQ(ListPaging::PageAt(3500, 1000), 3);
    EXPECT_EQ(ListPaging::PageAt(3500, 0), 0);
    EXPECT_EQ(ListPaging::PageAt(3500, -10), 0);
}

struct FlickCase {
    float startPages;  // scroll position at the drag's start, in page widths
    float delta;
    int pages;
    // Empty means that nothing moves. A target equal to the start page is a different answer: the
    // list still settles on that page.
    std::optional<int> target;
};
void PrintTo(const FlickCase& c, std::ostream* os) {
    *os << c.startPages << " " << c.delta << " of " << c.pages;
}

class ListPagingFlick : public ::testing::TestWithParam<FlickCase> {};

TEST_P(ListPagingFlick, MovesOnePageInTheDragsDirection) {
    const FlickCase& c = GetParam();
    // The position is given in pages and scaled by a width of 800, so 1.5 becomes 1200 and
    // StartIndex has to divide it back before rounding.
    int index = ListPaging::StartIndex(c.startPages * 800, 800);
    EXPECT_EQ(ListPaging::FlickTarget(index, c.delta, c.pages), c.target);
}

// A single page gives target 0 for a forward drag, and a delta of 0 gives no target even in the
// middle of the list.
INSTANTIATE_TEST_SUITE_P(Cases, ListPagingFlick,
                         ::testing::Values(FlickCase{0, -30, 3, 0},  // before the first page: stays
                                           FlickCase{0, 30, 3, 1},
                                           FlickCase{2, 30, 3, 2},      // past the last page: stays
                                           FlickCase{1.5f, -5, 3, 1},   // 1.5 rounds to 2, then back one
                                           FlickCase{2.5f, -5, 4, 1},   // 2.5 rounds to 2 (half to even)
                                           FlickCase{0.4f, 500, 3, 1},  // the length does not matter
                                           FlickCase{1, 0, 3, std::nullopt}, FlickCase{0, 10, 1, 0}));

TEST(ListPaging, StartIndexOfAnUnlaidListIsZero) {
    // The width is the divisor, so zero needs an answer of its own.
    EXPECT_EQ(ListPaging::StartIndex(1234, 0), 0);
}

}  // namespace
