/*
 * Moves pieces between the free queue and the on-board list, so that a piece sits in one of the
 * two and can be reused. Taking starts in TakeFree; the GetFromPool overloads add the appearance,
 * the element and the position on top of it, and ReturnPool and ClearAllEntity lead back. Both
 * containers hold engine::Ref, so a read has to allow for a piece that no longer resolves.
 */
#include "game/Scripts/Runtime/UI/Board/BoardPieces.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Managers/Fx/IVibrationHandler.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"

namespace Tolvarin::Runtime::UI {

// Entries that no longer resolve are dropped on the way. The result is null when mergeArea is gone
// or the template yields no ElementEntity, so callers must check it.
ElementEntity* BoardPieces::TakeFree() {
    while (!pool.empty()) {
        ElementEntity* piece = pool.front().Get();
        pool.pop_front();
        if (piece) return piece;
    }
    engine::RectTransform* area = mergeArea.Get();
    ElementEntity* piece = area ? elementEntityPref.Instantiate<ElementEntity>(area) : nullptr;
    if (!piece)
        engine::Log::Error("Board: the piece template '{}' builds no ElementEntity",
                           elementEntityPref.name());
    return piece;
}

ElementEntity* BoardPieces::GetFromPool() {
    ElementEntity* piece = TakeFree();
    if (!piece) return nullptr;
    piece->sceneObject()->SetActive(true);
    outPool.emplace_back(piece);
    piece->OutPoolAnim();
    SetToHighestLayer(piece);
    if (vibrationHandler) vibrationHandler->Haptic(platform::haptics::HapticPreset::MediumImpact);
    return piece;
}

ElementEntity* BoardPieces::GetFromPool(engine::Vec2 pos, int id) {
    ElementEntity* piece = GetFromPool();
    if (!piece) return nullptr;
    piece->SetID(id);
    piece->transform()->SetPosition({pos.x, pos.y, 0});
    return piece;
}

bool BoardPieces::IsOnBoard(const ElementEntity* element) const {
    return element &&
           std::any_of(outPool.begin(), outPool.end(), [&](const auto& ref) { return ref.Is(element); });
}

void BoardPieces::ReturnPool(ElementEntity* elementEntity) {
    // A second return of the same piece stops here; otherwise it would sit in the queue twice and
    // two later takes would hand out one object.
    if (!IsOnBoard(elementEntity)) return;
    std::erase(outPool, engine::Ref<ElementEntity>(elementEntity));
    pool.emplace_back(elementEntity);
    elementEntity->InPoolAnim(false);
}

void BoardPieces::ClearAllEntity() {
    // The queue is filled directly because ReturnPool erases from outPool, which would invalidate
    // this loop.
    for (const auto& ref : outPool) {
        if (ElementEntity* piece = ref.Get()) {
            pool.push_back(ref);
            piece->InPoolAnim(true);
        }
    }
    outPool.clear();
}

ElementEntity* BoardPieces::GetInOutPoolWithID(int id) const {
    for (const auto& ref : outPool)
        if (ElementEntity* piece = ref.Get(); piece && piece->Id() == id && !piece->IsHighlight())
            return piece;
    return nullptr;
}

void BoardPieces::SetToHighestLayer(ElementEntity* element) {
    if (element) element->transform()->SetAsLastSibling();
}

}  // namespace Tolvarin::Runtime::UI
