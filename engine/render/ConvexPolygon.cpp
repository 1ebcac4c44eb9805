/*
 * Builds, measures, tests and clips small convex polygons held in a fixed inline array. Contains
 * and the clipping behind Intersect take the winding from the sign of SignedArea2, so either
 * corner order works. Intersect copies the corners into vectors, lets ClipToConvex cut them edge
 * by edge and copies the result back.
 */
#include "engine/render/ConvexPolygon.h"

#include <algorithm>

namespace engine {

ConvexPolygon ConvexPolygon::Of(std::initializer_list<Vec2> corners) {
    ConvexPolygon p;
    // Corners past kMaxPoints are dropped silently, so count never exceeds the array.
    for (Vec2 c : corners)
        if (p.count < kMaxPoints) p.points[static_cast<size_t>(p.count++)] = c;
    return p;
}

ConvexPolygon ConvexPolygon::FromRect(const Rect& r) {
    return Of({{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}});
}

float ConvexPolygon::SignedArea2() const {
    float area = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 a = points[static_cast<size_t>(i)], b = points[static_cast<size_t>((i + 1) % count)];
        // Shoelace sum: the square (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0 = 8, twice its
        // area of 4. Listed the other way round it gives -8.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool ConvexPolygon::Contains(Vec2 p) const {
    if (empty()) return false;
    float winding = SignedArea2() >= 0 ? 1.0f : -1.0f;
    for (int i = 0; i < count; ++i) {
        Vec2 a = points[static_cast<size_t>(i)], b = points[static_cast<size_t>((i + 1) % count)];
        Vec2 e = b - a, d = p - a;
        // The cross product is positive for a point to the left of the edge, and winding flips it
        // for clockwise corners. Zero means on the edge's line and does not reject.
        if ((e.x * d.y - e.y * d.x) * winding < 0) return false;
    }
    return true;
}

ConvexPolygon ConvexPolygon::Intersect(const ConvexPolygon& clip) const {
    // Both inputs are small; the working lists live on this thread for reuse.
    static thread_local std::vector<Vec2> poly, scratch;
    poly.assign(points.begin(), points.begin() + count);
    ClipToConvex(
        clip, poly, scratch, [](Vec2 v) { return v; }, [](Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); });
    ConvexPolygon out;
    for (Vec2 v : poly)
        if (out.count < kMaxPoints) out.points[static_cast<size_t>(out.count++)] = v;
    return out;
}

ConvexPolygon ConvexPolygon::Transformed(const Affine& m) const {
    ConvexPolygon out = *this;
    for (int i = 0; i < count; ++i)
        out.points[static_cast<size_t>(i)] = m.Apply(points[static_cast<size_t>(i)]);
    return out;
}

Rect ConvexPolygon::Bounds() const {
    // There is no first corner to start the minimum and maximum from, so the result is a default
    // Rect.
    if (count == 0) return {};
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        Vec2 p = points[static_cast<size_t>(i)];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

bool ConvexPolygon::IsUprightRect(float tolerance) const {
    if (count != 4) return false;
    Rect b = Bounds();
    for (int i = 0; i < 4; ++i) {
        Vec2 p = points[static_cast<size_t>(i)];
        // Each corner must lie on a vertical and on a horizontal side of the bounds. A diamond
        // fails here, as its top corner has an x midway between the two sides.
        bool onX = std::fabs(p.x - b.xMin()) <= tolerance || std::fabs(p.x - b.xMax()) <= tolerance;
        bool onY = std::fabs(p.y - b.yMin()) <= tolerance || std::fabs(p.y - b.yMax()) <= tolerance;
        if (!onX || !onY) return false;
    }
    return true;
}

}  // namespace engine
