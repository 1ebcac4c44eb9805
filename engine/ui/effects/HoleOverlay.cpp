/*
 * Builds and hit-tests a coloured layer with a rectangular opening. HoleRect brings the hole's
 * corners into the overlay's space; Paint frames the result with up to four strips, and
 * IsRaycastLocationValid rejects points inside it. Both recompute it on each call, so moving the
 * hole needs no notification.
 */
#include "engine/ui/effects/HoleOverlay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

HoleOverlay::HoleOverlay(HoleOverlayDef def) : Graphic(def.color, true), hole_(def.hole) {}

void HoleOverlay::Awake() {
    if (!hole_ && rectTransform())
        hole_ = RectTransform::Create("Hole", rectTransform(), RectDef{.sizeDelta = {0, 0}});
}

Rect HoleOverlay::HoleRect() const {
    const RectTransform* own = rectTransform();
    const RectTransform* h = hole();
    if (!own || !h) return {};
    Rect r = own->rect();
    // The bounds start inside out, so the first corner sets them. A hole wholly to one side ends
    // with no extent after the clamp below and counts as empty.
    float x0 = r.xMax(), y0 = r.yMax(), x1 = r.xMin(), y1 = r.yMin();
    for (const Vec3& w : h->GetWorldCorners()) {
        Vec2 p = own->InverseTransformPoint(w).xy();
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, r.xMin());
    y0 = std::max(y0, r.yMin());
    x1 = std::min(x1, r.xMax());
    y1 = std::min(y1, r.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect::MinMax(x0, y0, x1, y1);
}

bool HoleOverlay::IsRaycastLocationValid(Vec2 localPoint) const {
    return !HoleRect().Contains(localPoint);
}

void HoleOverlay::AddRect(float x0, float y0, float x1, float y1, Color c) {
    // Drops the strip that vanishes when the hole touches an edge of the overlay.
    if (x1 <= x0 || y1 <= y0) return;
    int k = static_cast<int>(mesh_.vertices.size());
    mesh_.vertices.push_back({{x0, y0}, {0, 1}, c});
    mesh_.vertices.push_back({{x0, y1}, {0, 0}, c});
    mesh_.vertices.push_back({{x1, y1}, {1, 0}, c});
    mesh_.vertices.push_back({{x1, y0}, {1, 1}, c});
    mesh_.indices.insert(mesh_.indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
}

void HoleOverlay::Paint(CanvasPainter& painter, const DrawState& state) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    Rect r = own->rect(), h = HoleRect();
    Color c = drawColor();
    mesh_.vertices.clear();
    mesh_.indices.clear();
    if (h.width <= 0 || h.height <= 0) {
        AddRect(r.xMin(), r.yMin(), r.xMax(), r.yMax(), c);
    } else {
        // Below, above, and the two sides of the hole.
        AddRect(r.xMin(), r.yMin(), r.xMax(), h.yMin(), c);
        // The side strips span only the hole's height, since overlapping strips would show darker
        // in a translucent colour. With an overlay of 0..100 both ways and a hole at x 40..60, y
        // 30..50, they cover y 30..50 only.
        AddRect(r.xMin(), h.yMax(), r.xMax(), r.yMax(), c);
        AddRect(r.xMin(), h.yMin(), h.xMin(), h.yMax(), c);
        AddRect(h.xMax(), h.yMin(), r.xMax(), h.yMax(), c);
    }
    painter.DrawMesh(mesh_, nullptr, state);
}

}  // namespace engine
