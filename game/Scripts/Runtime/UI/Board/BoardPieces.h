#pragma once
// The board's pieces: a first-in-first-out queue of free pieces and the list of pieces on the
// board, in the order they were taken. A piece is made from the template only when no free one is
// left, and never destroyed while the board lives. A piece handed back joins the free queue at
// once, while its vanish animation still runs (the animation deactivates it at the end), so the
// next piece taken may be one still shrinking: its appear animation takes over.

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tolvarin::Core::Interfaces {
class IVibrationHandler;
}

namespace Tolvarin::Runtime::UI {

class ElementEntity;

class BoardPieces {
  public:
    // Set by the board: the piece template, the board rectangle the pieces live under, and the
    // haptics service (a run-long global service; null plays nothing).
    engine::Template elementEntityPref;
    engine::Ref<engine::RectTransform> mergeArea;
    Core::Interfaces::IVibrationHandler* vibrationHandler = nullptr;

    // Puts a piece on the board: the oldest free one, or a new copy of the template; it appears,
    // goes on top of the others and plays one haptic.
    ElementEntity* GetFromPool();
    // The same, showing element `id` at the world point `pos` (z 0).
    ElementEntity* GetFromPool(engine::Vec2 pos, int id);
    // Takes a piece off the board (it vanishes); a piece that is not on the board is left alone.
    void ReturnPool(ElementEntity* elementEntity);
    // Takes every piece off the board, in order, with the back-in vanish of the clear button.
    void ClearAllEntity();
    // The first piece on the board showing `id` that is not highlighted, or null.
    ElementEntity* GetInOutPoolWithID(int id) const;
    // Draws the piece above every other child of the board.
    static void SetToHighestLayer(ElementEntity* element);

    const std::vector<engine::Ref<ElementEntity>>& OnBoard() const { return outPool; }
    size_t FreeCount() const { return pool.size(); }
    bool IsOnBoard(const ElementEntity* element) const;

  private:
    ElementEntity* TakeFree();

    std::deque<engine::Ref<ElementEntity>> pool;
    std::vector<engine::Ref<ElementEntity>> outPool;
};

}  // namespace Tolvarin::Runtime::UI
