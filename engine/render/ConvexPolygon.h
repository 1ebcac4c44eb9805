#pragma once
// A small convex polygon: the clip shape of a rotated mask, in world space for hit tests and in output
// pixels for drawing. Corners may wind either way; at most kMaxPoints of them, kept inline, so clip
// shapes are cheap to copy and intersect.

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ConvexPolygon {
    static constexpr int kMaxPoints = 16;
    std::array<Vec2, kMaxPoints> points{};
    int count = 0;

    static ConvexPolygon Of(std::initializer_list<Vec2> corners);
    static ConvexPolygon FromRect(const Rect& r);

    // Fewer than three corners: covers nothing.
    bool empty() const { return count < 3; }
    // Inside or on an edge.
    bool Contains(Vec2 p) const;
    // The part of this polygon inside `clip` (empty when they do not overlap).
    ConvexPolygon Intersect(const ConvexPolygon& clip) const;
    ConvexPolygon Transformed(const Affine& m) const;
    Rect Bounds() const;
    // True when the corners are those of an upright rectangle, which a clip rectangle handles alone.
    bool IsUprightRect(float tolerance = 1e-3f) const;
    // Twice the signed area: positive when the corners run counter-clockwise with y up.
    float SignedArea2() const;
};

// Cuts the convex polygon `poly` down to the part inside `clip` (Sutherland-Hodgman), for vertices that
// carry more than a position: `pos(v)` reads a vertex's position and `mix(a, b, t)` makes the vertex a
// fraction t of the way from a to b. `scratch` is working storage; the result is left in `poly`.
template <typename V, typename Pos, typename Mix>
void ClipToConvex(const ConvexPolygon& clip, std::vector<V>& poly, std::vector<V>& scratch, Pos pos,
                  Mix mix) {
    float winding = clip.SignedArea2() >= 0 ? 1.0f : -1.0f;
    for (int e = 0; e < clip.count && !poly.empty(); ++e) {
        Vec2 a = clip.points[static_cast<size_t>(e)],
             b = clip.points[static_cast<size_t>((e + 1) % clip.count)];
        Vec2 edge = b - a;
        auto side = [&](const V& v) {
            Vec2 p = pos(v) - a;
            return (edge.x * p.y - edge.y * p.x) * winding;
        };
        scratch.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const V& cur = poly[i];
            const V& next = poly[(i + 1) % poly.size()];
            float sc = side(cur), sn = side(next);
            if (sc >= 0) scratch.push_back(cur);
            if ((sc >= 0) != (sn >= 0)) scratch.push_back(mix(cur, next, sc / (sc - sn)));
        }
        poly.swap(scratch);
    }
    if (poly.size() < 3) poly.clear();
}

}  // namespace engine
