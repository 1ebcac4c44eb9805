#pragma once
// The arithmetic of the paged list: how many card columns fit a page, how the ids split into pages,
// which page a scroll position shows and where a flick lands. Page widths of zero or less mean
// "not laid out yet": they give page 0 and no flick, never a division by zero.

#include <optional>
#include <vector>

#include "game/Scripts/Runtime/UI/UnlockedElementList/Data.h"

namespace Tolvarin::Runtime::UI::UnlockedElementList {

class ListPaging {
  public:
    static constexpr int kRowCount = 3;

    // The most columns of cell width C with spacing S and paddings L, R that fit strictly in W
    // (L + R + C·n + S·(n − 1) < W), and at least 1; `current` unchanged when W is not positive.
    static int ColumnCount(float left, float right, float cellWidth, float spacing, float width, int current);
    // Pages of perPage ids each, in order; always at least one (possibly empty) page.
    static std::vector<Data> Split(const std::vector<int>& ids, int perPage);
    // The page whose left part the scroll position is in (floor); 0 for a page width <= 0.
    static int PageAt(float scrollPosition, float pageWidth);
    // The page a drag starting at this scroll position begins on (rounded half to even); 0 for a
    // page width <= 0.
    static int StartIndex(float scrollStart, float pageWidth);
    // Where a drag that began on page `currentIndex` and moved the scroll position by `delta` lands:
    // one page in the drag's direction, kept within the pages. None when it did not move.
    static std::optional<int> FlickTarget(int currentIndex, float delta, int pageCount);
};

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
