#pragma once
// A sticker whose bottom-right corner is folded back along a straight line, and the animation that
// lays it down: the fold starts near the sticker's far corner and walks back, in whole steps, to one
// step from the bottom-right corner; then a shine sweeps the face once. The fold always has the same
// direction (it runs `multipY` times as far up the right edge as along the bottom edge); only its
// distance from the corner changes.
//
// Each step places three images: the mask (an ImageMask turned along the fold, its lower edge on the
// fold line), which clips its children to the face side of the fold; the face under it, held upright
// over the sticker; and the flap (the sticker's back), the mirror image of the sticker across the
// fold, so what the fold lifts off the corner lies folded over the face. The geometry is in world
// units of the canvas; the helpers are pure and static.

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/effects/ShineEffect.h"

namespace engine {
class Sprite;
}

namespace Tolvarin::Runtime::UI {

class Peel : public engine::Component {
  public:
    // Where a fold line meets a rectangle's edges: up to two distinct points, in edge order.
    struct Intersections {
        std::array<engine::Vec2, 2> points{};
        int count = 0;
    };

    // Set by the builder.
    engine::Ref<engine::Image> rootImg;      // the sticker's own rectangle
    engine::Ref<engine::Image> lowerImg;     // the face, a child of the mask
    engine::Ref<engine::Image> upperImg;     // the flap, a child of the mask
    engine::Ref<engine::Image> upperVisual;  // the picture on the flap
    engine::Ref<engine::Image> mask;         // carries the ImageMask; shown only while peeling
    engine::Ref<engine::ShineEffect> shiny;  // on the face; disabled at rest

    int step = 0;
    // World units per step along the bottom edge. PeelAnimation_IE sets it from the sticker's world
    // size, so the first step of the animation folds almost to the far corner.
    float deltaPerStep = 0.1f;
    float multipY = 2.0f;

    // Places the mask, face and flap for the current step.
    void UpdateVisual();
    void UpdateStep(int value);
    // The face and the flap's picture show `sprite`.
    void UpdateIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void Show(bool isShow);
    // Folds from `startStep` steps back to 1 over one second of game time (InOutSine), then one
    // sweep of the shine.
    engine::Routine PeelAnimation_IE(int startStep);

    // The meeting points of segment lineStart–lineEnd with the edges of `rect` (four corners,
    // bottom-left, top-left, top-right, bottom-right); a point met twice (a corner) counts once.
    // Another number of corners logs an error and gives none.
    static std::optional<Intersections> FindLineRectangleIntersections(std::span<const engine::Vec2> rect,
                                                                       engine::Vec2 lineStart,
                                                                       engine::Vec2 lineEnd);
    // Whether segments a1–a2 and b1–b2 meet (end points included); `intersection` is the point, or
    // (0, 0) when they do not (parallel and collinear segments do not).
    static bool LineSegmentsIntersect(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2,
                                      engine::Vec2& intersection);
    // P mirrored across the line through A and B (A ≠ B).
    static engine::Vec2 GetSymmetricPoint(engine::Vec2 A, engine::Vec2 B, engine::Vec2 P);
    // The direction from A to B in degrees, in [0, 360).
    static float CalculateAngle(engine::Vec2 pointA, engine::Vec2 pointB);
    // Where the mask's lower edge is anchored: the lower of two points (the first on a tie), the one
    // point, or none, when the mask keeps its last pose.
    static std::optional<engine::Vec2> MaskAnchor(const Intersections& found);
    // The fold distance (along the bottom edge) at which the fold line passes through the far
    // (top-left) corner of a width × height sticker.
    static float FarCornerReach(float width, float height, float multipY);

  private:
    std::array<engine::Vec2, 4> RootCorners() const;
};

}  // namespace Tolvarin::Runtime::UI
