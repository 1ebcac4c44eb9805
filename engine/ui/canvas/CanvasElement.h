#pragma once
// Base of the components that the canvas walk looks at: canvases, fade groups, clipping rectangles
// and graphics. One cast per component tells the walk what it found.

#include "engine/core/Component.h"

namespace engine {

enum class CanvasRole { Canvas, Group, Clip, Graphic };

class CanvasElement : public Component {
  public:
    virtual CanvasRole canvasRole() const = 0;
};

}  // namespace engine
