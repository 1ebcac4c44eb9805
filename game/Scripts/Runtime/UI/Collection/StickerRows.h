#pragma once
// The arithmetic of the sticker pane: how many stickers fit a row, how the ids split into rows, and
// which sticker views of a row show an id. Pure functions, so the book, the rows and the tests
// share one definition.

#include <vector>

#include "game/Scripts/Runtime/UI/Collection/Data.h"

namespace Tolvarin::Runtime::UI::Collection {

class StickerRows {
  public:
    // The most stickers of width `stickerWidth`, `spacing` apart, that fit `rowWidth` (no padding):
    // the largest n with stickerWidth·n + spacing·(n − 1) ≤ rowWidth, at least 1; 0 when the row
    // width is negative; 1 when the sticker width (or sticker plus spacing) is 0 or less.
    static int MaxElementInColumn(float rowWidth, float stickerWidth, float spacing);
    // The ids in order, `perRow` to a row (the last row holds the rest); no ids give no rows, and a
    // count of 0 or less puts one id in each row.
    static std::vector<Data> Split(const std::vector<int>& ids, int perRow);
    // Whether sticker view `index` of a row shows an id: below both the row's sticker count and
    // its number of ids.
    static bool Shows(int index, int maxSticker, int idCount) {
        return index < maxSticker && index < idCount;
    }
};

}  // namespace Tolvarin::Runtime::UI::Collection
