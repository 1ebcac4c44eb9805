#pragma once
// Keeps every piece on the board inside the board's rectangle when the rectangle changes size (a
// resized window, a new screen shape): a piece that would stick out over the header or the tray
// moves in just far enough to lie whole on the board. Sits on the board.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content {

class BoardKeepInside : public engine::Component {
  public:
    // Moves the pieces in now.
    void KeepPiecesInside();

  protected:
    void LateUpdate() override;

  private:
    engine::Vec2 appliedSize_{-1, -1};
};

}  // namespace content
