#pragma once
// One row of the sticker book's sticker pane, as the recycling list hands it out: its stickers under
// `content`, made from the sticker template. A row grows its sticker list to the stickers-per-row of
// each fill and never shrinks it; sticker i shows an id exactly when i is below both that count and
// the row's number of ids, so a row recycled at another width neither overruns its list nor keeps
// stale stickers in sight. The content is as wide as a full row and sits centred, so every row
// starts at the same place.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/widgets/RecyclingCellView.h"
#include "game/Scripts/Runtime/UI/Collection/Data.h"

namespace engine {
class Transform;
}

namespace Tolvarin::Runtime::UI::Collection {

class ElementSticker;

class CellView : public engine::RecyclingCellView {
  public:
    // Set by the row template.
    engine::Template elementStickerPref;
    engine::Ref<engine::Transform> content;

    void SetData(const Data& value, int maxStickerValue);
    void SpawnSticker();
    // The row's sticker for `id`; null when the row lacks it or has no sticker at its place.
    ElementSticker* GetElementSticker(int id) const;
    // The width of the sticker template (0 without one).
    float GetContentWidth() const;

    const Data& RowData() const { return data; }
    int MaxSticker() const { return maxSticker; }
    const std::vector<engine::Ref<ElementSticker>>& Stickers() const { return elementStickers; }

  private:
    // Makes the content as wide as a full row, so the rows line up whatever their number of ids.
    void FitContent();

    Data data;
    std::vector<engine::Ref<ElementSticker>> elementStickers;
    int maxSticker = 4;
};

}  // namespace Tolvarin::Runtime::UI::Collection
