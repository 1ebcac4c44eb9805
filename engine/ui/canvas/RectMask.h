#pragma once
// Clips the graphics below it (not its own) to its rectangle, and hides the parts outside from the
// event system. The clip is the axis-aligned bounds of the rectangle's world corners; nested masks
// intersect.

#include "engine/core/Math.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace engine {

class RectMask : public CanvasElement {
  public:
    CanvasRole canvasRole() const override { return CanvasRole::Clip; }
    // The clipping rectangle in world space.
    Rect worldClipRect() const;
};

}  // namespace engine
