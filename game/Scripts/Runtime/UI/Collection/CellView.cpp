/*
 * Fills a recycled row in three steps: make enough stickers, size the content, then show or hide
 * each sticker and bind it to its id. Stickers are kept between fills, and an id and its sticker
 * share the same index in data.ids and elementStickers. GetElementSticker relies on that pairing
 * to find a sticker by id. GetContentWidth measures the template without touching the row's own
 * stickers.
 */
#include "game/Scripts/Runtime/UI/Collection/CellView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"
#include "game/Scripts/Runtime/UI/Collection/StickerRows.h"

namespace Tolvarin::Runtime::UI::Collection {

void CellView::SetData(const Data& value, int maxStickerValue) {
    data = value;
    maxSticker = std::max(0, maxStickerValue);
    // Stickers have to exist before FitContent, which takes its width from the first one.
    SpawnSticker();
    FitContent();
    const std::vector<int>& discovered = DataAssets::ElementsSO::Instance().UnlockedIds();
    const int idCount = static_cast<int>(data.ids.size());
    // Runs over every sticker made so far, not just maxSticker of them, so leftovers are switched
    // off. With 6 stickers, 4 per row and 3 ids, stickers 0 to 2 show and 3 to 5 are hidden.
    for (size_t i = 0; i < elementStickers.size(); ++i) {
        ElementSticker* sticker = elementStickers[i].Get();
        if (!sticker) continue;
        const bool shows = StickerRows::Shows(static_cast<int>(i), maxSticker, idCount);
        sticker->sceneObject()->SetActive(shows);
        if (!shows) continue;
        const int id = data.ids[i];
        const bool found = std::find(discovered.begin(), discovered.end(), id) != discovered.end();
        sticker->Initialize(id, found ? ElementSticker::State::Enable : ElementSticker::State::Disable);
    }
}

void CellView::SpawnSticker() {
    engine::Transform* parent = content.Get();
    if (!parent || !elementStickerPref) return;
    // Adds just the shortfall: a list of 4 grows by 2 for a count of 6 and is left alone for a
    // count of 3.
    while (static_cast<int>(elementStickers.size()) < maxSticker) {
        engine::SceneObject* copy = elementStickerPref.Instantiate(parent);
        ElementSticker* sticker = copy ? copy->GetComponent<ElementSticker>() : nullptr;
        // Without this break, a template lacking an ElementSticker would loop forever, as the list
        // would never grow.
        if (!sticker) break;
        elementStickers.emplace_back(sticker);
    }
}

void CellView::FitContent() {
    auto* rect = dynamic_cast<engine::RectTransform*>(content.Get());
    const auto* layout = rect ? rect->sceneObject()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    const ElementSticker* first = elementStickers.empty() ? nullptr : elementStickers.front().Get();
    if (!layout || !first || maxSticker <= 0) return;
    const float width = first->sceneObject()->transformAs<engine::RectTransform>()->rect().width;
    const float n = static_cast<float>(maxSticker);
    // There is one gap fewer than stickers: 4 stickers of width 100 with spacing 10 give 400 + 30
    // = 430. The height is kept.
    rect->SetSizeDelta({width * n + layout->spacing() * (n - 1), rect->sizeDelta().y});
}

ElementSticker* CellView::GetElementSticker(int id) const {
    // If an id occurs twice in the row, the first place wins.
    const auto found = std::find(data.ids.begin(), data.ids.end(), id);
    if (found == data.ids.end()) return nullptr;
    const auto index = static_cast<size_t>(found - data.ids.begin());
    // The list can be longer than the current row, so the index is checked against maxSticker too;
    // a place beyond it is hidden.
    if (index >= elementStickers.size() || static_cast<int>(index) >= maxSticker) return nullptr;
    return elementStickers[index].Get();
}

float CellView::GetContentWidth() const {
    if (!elementStickerPref) return 0;
    // A copy under an inactive holder never wakes: it only shows what the template builds.
    engine::SceneObject* holder = engine::SceneObject::Create("Sticker Template Probe", nullptr, false);
    engine::SceneObject* copy = elementStickerPref.Instantiate(holder->transform());
    const auto* rect = copy ? copy->transformAs<engine::RectTransform>() : nullptr;
    const float width = rect ? rect->rect().width : 0;
    // The width is already copied out, since destroying the holder takes the probe copy with it.
    engine::SceneObject::DestroyImmediate(holder);
    return width;
}

}  // namespace Tolvarin::Runtime::UI::Collection
