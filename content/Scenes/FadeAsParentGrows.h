#pragma once
// Fades a part of a popup out while the popup grows past its resting size on its way out: fully
// shown at the parent's scale 1, gone by `goneAtScale`. A wide sheet that zooms with its popup is
// then gone before it grows past the screen's edges, where it would read as a light band across the
// dim. Needs a FadeGroup on its own object.

#include "engine/core/Component.h"

namespace content {

class FadeAsParentGrows : public engine::Component {
  public:
    float goneAtScale = 1.2f;

  protected:
    void LateUpdate() override;
};

}  // namespace content
