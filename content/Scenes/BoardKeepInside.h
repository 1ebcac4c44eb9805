#pragma once
// Keeps every piece on the board whole inside the board's rectangle: one dropped near an edge, or left
// outside when the rectangle changes size (a resized window, a new screen shape), moves in just far
// enough, so no piece covers the header or the tray. While the pointer is held nothing moves, so a
// piece can still be dragged off the board. Sits on the board.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content {

class BoardKeepInside : public engine::Component {
  public:
    // Moves the pieces in now.
    void KeepPiecesInside();

  protected:
    void LateUpdate() override;
};

}  // namespace content
