#pragma once
// Something a canvas draws: an image, a text, or a custom mesh. A graphic has a colour, a tint (a
// second colour multiplied in, owned by widgets such as Button so that the graphic's own colour stays
// the author's), and a raycast-target flag that makes the event system consider it for hits. Graphics
// draw in hierarchy order: later siblings and children on top.

#include "engine/core/Math.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace engine {

class Canvas;
class CanvasPainter;
class RectTransform;
struct DrawState;

class Graphic : public CanvasElement {
  public:
    CanvasRole canvasRole() const override { return CanvasRole::Graphic; }

    Color color() const { return color_; }
    void SetColor(Color c);
    // Sets only the alpha of the colour.
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    Color tint() const { return tint_; }
    void SetTint(Color c);
    // The colour the graphic is drawn with (before fade groups).
    Color drawColor() const { return color_ * tint_; }

    RectTransform* rectTransform() const;
    // The nearest canvas above the graphic, or null.
    Canvas* canvas() const;

    // Draws through the painter; `state` maps the rectangle's local space to output pixels.
    virtual void Paint(CanvasPainter& painter, const DrawState& state) = 0;
    // Hit test refinement for a point inside the rectangle, in local space.
    virtual bool IsRaycastLocationValid(Vec2 /*localPoint*/) const { return true; }

  protected:
    explicit Graphic(Color color = Color::White(), bool raycastTarget = true)
        : color_(color), raycastTarget_(raycastTarget) {}

  private:
    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_;
};

}  // namespace engine
