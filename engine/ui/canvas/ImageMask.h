#pragma once
// Clips the graphics below it (not its own) to its rectangle as it stands, rotation included, where a
// RectMask clips to the upright bounds; the parts outside are hidden from the event system too. Nested
// masks intersect. The graphics on the mask's own object (an Image as the window's frame) are drawn
// unless showMaskGraphic is off; they take hits either way. The sprite's transparency plays no part:
// the clip is the rectangle.

#include "engine/render/ConvexPolygon.h"
#include "engine/ui/canvas/RectMask.h"

namespace engine {

class ImageMask : public RectMask {
  public:
    explicit ImageMask(bool showMaskGraphic = true) : showMaskGraphic_(showMaskGraphic) {}

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    // The rectangle's world corners (bottom-left, top-left, top-right, bottom-right).
    ConvexPolygon worldClipShape() const;

  private:
    bool showMaskGraphic_;
};

}  // namespace engine
