#pragma once
// A dimming layer with a rectangular hole: it covers its rectangle in its colour except where the hole
// rectangle is, and takes the pointer everywhere but there, so a press in the hole reaches whatever is
// under it (the one control a tutorial points at) while the rest of the screen is blocked. The hole is
// a child rectangle (made when none is given); move and size it to frame the control. It should be
// upright: a turned hole counts as its upright bounds.

#include "engine/core/Ref.h"
#include "engine/render/CanvasPainter.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class RectTransform;

struct HoleOverlayDef {
    Color color = Color::Black().WithAlpha(0.7f);
    RectTransform* hole = nullptr;
};

class HoleOverlay : public Graphic {
  public:
    explicit HoleOverlay(HoleOverlayDef def = {});

    RectTransform* hole() const { return hole_.Get(); }
    // The hole in the overlay's local space, cut to the overlay (empty when there is none).
    Rect HoleRect() const;

    void Paint(CanvasPainter& painter, const DrawState& state) override;
    bool IsRaycastLocationValid(Vec2 localPoint) const override;

  protected:
    void Awake() override;

  private:
    void AddRect(float x0, float y0, float x1, float y1, Color c);

    Ref<RectTransform> hole_;
    UIMesh mesh_;
};

}  // namespace engine
