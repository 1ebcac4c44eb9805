/*
 * Fills a recycled page with cards and keeps its grid centred. SetData first returns the shown
 * cards to the pool, then draws one per id, building a new card only when the pool is empty. The
 * centring runs apart from this, in a routine at the end of the frame, and paddingFixPending
 * remembers it while the page is inactive.
 */
#include "game/Scripts/Runtime/UI/UnlockedElementList/CellView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"

namespace Tolvarin::Runtime::UI::UnlockedElementList {

void CellView::Awake() {
    grid = GetComponent<engine::GridLayoutGroup>();
}

void CellView::OnEnable() {
    if (paddingFixPending) StartPaddingFix();
}

void CellView::SetData(const Data& data, int newMaxColumn) {
    // maxColumn starts at 0, so the first real column count always triggers the centring.
    if (newMaxColumn != maxColumn) {
        maxColumn = newMaxColumn;
        paddingFixPending = true;
        StartPaddingFix();
    }
    ReturnAllToPool();
    for (size_t i = 0; i < data.elementIds.size(); ++i) {
        ElementCard* card = GetFromPool();
        // If no card can be made, the page keeps those placed so far and the remaining ids are not
        // shown.
        if (!card) return;
        card->SetID(data.elementIds[i]);
        // Reused cards come back in pool order and share the parent with the free ones, so the
        // index is set explicitly to make the grid follow the ids.
        card->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

ElementCard* CellView::GetFromPool() {
    ElementCard* card = nullptr;
    // References to destroyed cards are dropped until a live one turns up or the pool runs out.
    while (!card && !pool.empty()) {
        card = pool.front().Get();
        pool.pop_front();
    }
    if (!card) {
        card = elementCardPref.Instantiate<ElementCard>(transform());
        if (!card) {
            engine::Log::Error("CellView: the card template '{}' builds no ElementCard",
                               elementCardPref.name());
            return nullptr;
        }
    }
    card->sceneObject()->SetActive(true);
    outPool.emplace_back(card);
    return card;
}

void CellView::ReturnAllToPool() {
    for (auto& ref : outPool) {
        if (ElementCard* card = ref.Get()) {
            card->sceneObject()->SetActive(false);
            pool.push_back(ref);
        }
    }
    outPool.clear();
}

void CellView::StartPaddingFix() {
    if (sceneObject()->activeInHierarchy()) StartRoutine(FixGridPadding_IE());
}

engine::Routine CellView::FixGridPadding_IE() {
    // Waiting lets this frame's layout settle before the page width is read.
    co_await engine::WaitForEndOfFrame{};
    paddingFixPending = false;
    engine::GridLayoutGroup* layout = grid.Get();
    auto* page = sceneObject()->transformAs<engine::RectTransform>();
    if (!layout || !page) co_return;
    float cell = layout->cellSize().x, spacing = layout->spacing().x;
    // Half of the width left over goes on each side: a page of 1000 with 4 columns of 200 and
    // spacing 20 leaves 1000 - 800 - 60 = 140, so 70 each.
    int pad = static_cast<int>(
        std::floor((page->rect().width - cell * maxColumn - spacing * (maxColumn - 1)) * 0.5f));
    engine::RectOffset padding = layout->padding();
    padding.right = pad;
    padding.left = pad;
    layout->SetPadding(padding);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(page);
}

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
