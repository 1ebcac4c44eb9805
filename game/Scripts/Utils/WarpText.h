#pragma once
// Bends a one-line label along a curve: each visible character is lifted by VertexCurve (over the
// text's width, 0 at its left edge and 1 at its right) times CurveScale and turned to follow the
// curve's slope, about the middle of its bottom edge. Wrap applies it once, to the current layout;
// the label's owner calls it again after changing the text. Nothing happens to a text without
// characters or of no width.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Text;
struct TextGlyph;
}  // namespace engine

class WarpText : public engine::Component {
  public:
    engine::AnimationCurve VertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
    float AngleMultiplier = 1;
    float SpeedMultiplier = 1;
    float CurveScale = 1;  // canvas units per curve unit

    void Wrap();

    // The bend itself, on glyph quads; minX and maxX bound the text.
    static void WarpGlyphs(std::vector<engine::TextGlyph>& glyphs, const engine::AnimationCurve& curve,
                           float curveScale, float minX, float maxX);
    // The curve's direction at a tangent, in degrees counter-clockwise from the right, in [0, 360).
    static float TangentAngle(engine::Vec2 tangent);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Text> label_;
};
