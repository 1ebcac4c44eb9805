#include "game/Scripts/Runtime/UI/UnlockedElementList/ListPaging.h"

#include <algorithm>
#include <cmath>

namespace Tolvarin::Runtime::UI::UnlockedElementList {

int ListPaging::ColumnCount(float left, float right, float cellWidth, float spacing, float width,
                            int current) {
    if (!(width > 0)) return current;
    double step = static_cast<double>(cellWidth) + spacing;
    // Every count fits when a column takes no room: one column then, as for a single cell.
    if (!(step > 0)) return 1;
    // n columns fit while n·(C + S) < W − L − R + S: the largest such n is ceil(x) − 1.
    double x = (static_cast<double>(width) - left - right + spacing) / step;
    double n = std::ceil(x) - 1;
    return n < 1 ? 1 : static_cast<int>(std::min(n, 1e6));
}

std::vector<Data> ListPaging::Split(const std::vector<int>& ids, int perPage) {
    int count = static_cast<int>(ids.size());
    int pages = perPage > 0 ? (count - 1) / perPage + 1 : 1;
    std::vector<Data> out(static_cast<size_t>(pages));
    if (perPage <= 0) return out;
    for (int i = 0; i < count; ++i)
        out[static_cast<size_t>(i / perPage)].elementIds.push_back(ids[static_cast<size_t>(i)]);
    return out;
}

int ListPaging::PageAt(float scrollPosition, float pageWidth) {
    if (!(pageWidth > 0)) return 0;
    return static_cast<int>(std::floor(scrollPosition / pageWidth));
}

int ListPaging::StartIndex(float scrollStart, float pageWidth) {
    if (!(pageWidth > 0)) return 0;
    return static_cast<int>(std::nearbyint(scrollStart / pageWidth));
}

std::optional<int> ListPaging::FlickTarget(int currentIndex, float delta, int pageCount) {
    if (delta == 0) return std::nullopt;
    int target = currentIndex + (delta < 0 ? -1 : 1);
    return std::clamp(target, 0, std::max(pageCount - 1, 0));
}

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
