#pragma once
// Keeps the event system's drag threshold below the board's drag start, in pixels of the screen as
// it is now: the card list then always decides whether it scrolls (on begin-drag, in the input
// phase) before the board takes its first drag step, even for a slow finger. Sits on the main
// scene's camera; it follows changes of the screen and of the camera's size.

#include "engine/core/Component.h"

namespace content {

class BoardDragThreshold : public engine::Component {
  public:
    // The threshold for the current screen and camera.
    static float PixelsFor(float worldUnits);

  protected:
    void Awake() override { Apply(); }
    void Update() override;

  private:
    void Apply();
    float appliedPixels = -1;
};

}  // namespace content
