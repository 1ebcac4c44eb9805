#include "game/Scripts/Runtime/UI/Collection/StickerRows.h"

#include <algorithm>
#include <cmath>

namespace Tolvarin::Runtime::UI::Collection {

namespace {

// A row wider than this many stickers is no phone screen; it keeps the count an int.
constexpr float kMostStickers = 10000;

bool Fits(int n, float rowWidth, float stickerWidth, float spacing) {
    return stickerWidth * static_cast<float>(n) + spacing * static_cast<float>(n - 1) <= rowWidth;
}

}  // namespace

int StickerRows::MaxElementInColumn(float rowWidth, float stickerWidth, float spacing) {
    if (std::isnan(rowWidth) || rowWidth < 0) return 0;
    const float pitch = stickerWidth + spacing;
    if (!(stickerWidth > 0) || !(pitch > 0)) return 1;
    int n = static_cast<int>(std::clamp(std::floor((rowWidth + spacing) / pitch), 1.0f, kMostStickers));
    // The division may round across the edge; the same non-strict test as one sticker more decides.
    while (n > 1 && !Fits(n, rowWidth, stickerWidth, spacing)) --n;
    while (n < kMostStickers && Fits(n + 1, rowWidth, stickerWidth, spacing)) ++n;
    return n;
}

std::vector<Data> StickerRows::Split(const std::vector<int>& ids, int perRow) {
    const size_t size = perRow > 0 ? static_cast<size_t>(perRow) : 1;
    std::vector<Data> rows;
    rows.reserve((ids.size() + size - 1) / size);
    for (size_t start = 0; start < ids.size(); start += size) {
        const auto first = ids.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), start + size));
        rows.push_back(Data{std::vector<int>(first, last)});
    }
    return rows;
}

}  // namespace Tolvarin::Runtime::UI::Collection
