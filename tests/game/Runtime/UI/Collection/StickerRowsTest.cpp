// The sticker pane's arithmetic: stickers per row, the split into rows, and which sticker views of
// a row show an id.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "game/Scripts/Runtime/UI/Collection/StickerRows.h"

using Tolvarin::Runtime::UI::Collection::StickerRows;

namespace {

struct ColumnCase {
    float width, sticker, spacing;
    int count;
};
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << "W" << c.width << " C" << c.sticker << " S" << c.spacing;
}

class StickersPerRow : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(StickersPerRow, CountsTheStickersThatFitWithTheEdgeIncluded) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(StickerRows::MaxElementInColumn(c.width, c.sticker, c.spacing), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StickersPerRow,
    ::testing::Values(ColumnCase{950, 200, 50, 4},  // 4·200 + 3·50 = 950: an exact fit counts
                      ColumnCase{949, 200, 50, 3}, ColumnCase{199, 200, 50, 1},  // never fewer than one
                      ColumnCase{0, 200, 50, 1}, ColumnCase{-1, 200, 50, 0},     // not laid out
                      ColumnCase{NAN, 200, 50, 0},
                      ColumnCase{500, 0, 10, 1},  // a template of no width ends at once
                      ColumnCase{500, -20, 10, 1},
                      ColumnCase{500, 30, -40, 1},       // stickers that overlap past their width
                      ColumnCase{1000, 144, 14, 6},      // the book on a 9:16 phone
                      ColumnCase{1360, 144, 14, 8},      // and on a 3:4 tablet
                      ColumnCase{1e30f, 1, 0, 10000}));  // bounded

struct SplitCase {
    int count, perRow;
    std::vector<size_t> rowSizes;
};
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.count << " ids, " << c.perRow << " a row";
}

class StickerRowSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(StickerRowSplit, SplitsInOrder) {
    const SplitCase& c = GetParam();
    std::vector<int> ids;
    for (int i = 0; i < c.count; ++i) ids.push_back(100 + i);
    const auto rows = StickerRows::Split(ids, c.perRow);
    ASSERT_EQ(rows.size(), c.rowSizes.size());
    std::vector<int> joined;
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].ids.size(), c.rowSizes[r]) << "row " << r;
        joined.insert(joined.end(), rows[r].ids.begin(), rows[r].ids.end());
    }
    EXPECT_EQ(joined, ids);
}

INSTANTIATE_TEST_SUITE_P(Cases, StickerRowSplit,
                         ::testing::Values(SplitCase{10, 4, {4, 4, 2}}, SplitCase{8, 4, {4, 4}},
                                           SplitCase{0, 4, {}},
                                           SplitCase{3, 0, {1, 1, 1}},  // not laid out: one id a row
                                           SplitCase{2, 6, {2}}));

TEST(StickerRowsShows, AStickerShowsBelowBothTheRowsCountAndItsIds) {
    // (index, maxSticker, ids) -> shown
    struct Row {
        int index, maxSticker, ids;
        bool shown;
    };
    for (const Row& r : {Row{0, 4, 2, true}, Row{1, 4, 2, true}, Row{2, 4, 2, false}, Row{3, 4, 6, true},
                         Row{4, 4, 6, false}, Row{0, 0, 3, false}})
        EXPECT_EQ(StickerRows::Shows(r.index, r.maxSticker, r.ids), r.shown)
            << r.index << " of " << r.maxSticker << " with " << r.ids;
}

}  // namespace
