#pragma once
// The drawing side of the canvas: graphics describe themselves to a painter, which the renderer
// implements over SDL (and tests implement to record what would be drawn). Output pixels have their
// origin at the top-left corner, y down.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ConvexPolygon.h"

namespace engine {

class Image;
class Text;
class Texture;

struct DrawState {
    Affine localToPixels;        // the graphic's local space to output pixels
    float alpha = 1;             // fade groups above the graphic
    const Rect* clip = nullptr;  // output-pixel clip rectangle, or none
    // The exact output-pixel clip shape inside `clip` (a rotated mask), or none; with fewer than three
    // corners nothing shows.
    const ConvexPolygon* clipShape = nullptr;
};

// A free-form graphic: triangles in local space with texture coordinates (0..1, v down) and colours.
struct UIVertex {
    Vec2 position;
    Vec2 uv;
    Color color = Color::White();
};
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;  // three per triangle
};

class CanvasPainter {
  public:
    virtual ~CanvasPainter() = default;
    virtual void DrawImage(const Image& image, const DrawState& state) = 0;
    virtual void DrawText(Text& text, const DrawState& state) = 0;
    // `texture` may be null for untextured triangles.
    virtual void DrawMesh(const UIMesh& mesh, const Texture* texture, const DrawState& state) = 0;
};

}  // namespace engine
