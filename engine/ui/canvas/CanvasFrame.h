#pragma once
// What the canvas walk found this frame: per canvas batch, the graphics to draw in order (back to
// front) with the fade-group state and clip that apply to each. The renderer draws it; the event
// system hit-tests it from the back of the list. Pointers are valid until the next walk (objects are
// destroyed only at the end of a frame).

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ConvexPolygon.h"

namespace engine {

class Canvas;
class Graphic;

struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1;             // product of the fade groups above
    bool blocksRaycasts = true;  // false under a group that lets input through
    int clip = -1;               // index into CanvasFrame::clips, or -1
    bool draw = true;            // false: takes hits but is not drawn (a mask's hidden graphic)
};

struct CanvasBatch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<CanvasItem> items;
};

struct CanvasFrame {
    std::vector<CanvasBatch> batches;  // in draw order
    std::vector<Rect> clips;           // world-space clip rectangles (bounds of the clip shapes)
    // Per clip, the exact world-space shape when it is not the rectangle itself (a rotated mask), with
    // count 0 otherwise; a shape of one or two corners (masks that do not overlap) lets nothing show.
    std::vector<ConvexPolygon> clipShapes;
    bool ClipContains(int clip, Vec2 world) const {
        auto i = static_cast<size_t>(clip);
        return clips[i].Contains(world) && (clipShapes[i].count == 0 || clipShapes[i].Contains(world));
    }
    size_t GraphicCount() const {
        size_t n = 0;
        for (auto& b : batches) n += b.items.size();
        return n;
    }
};

}  // namespace engine
