/*
 * Draws a sticker being laid down along a slanting fold. PeelAnimation_IE scales the steps to the
 * sticker's size, then a tween feeds falling step numbers to UpdateStep. For each step
 * UpdateVisual derives a fold line from the bottom-right corner and places the mask, the flat face
 * and the mirrored flap from it. The static helpers hold the geometry and work on plain points,
 * with the corners taken in world space. UpdateIcon and Show prepare the picture and its
 * visibility around the animation.
 */
#include "game/Scripts/Runtime/UI/Collection/Peel.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

namespace Tolvarin::Runtime::UI {

using engine::Vec2;

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kPeelSeconds = 1.0f;
// The point of the mask's lower edge that sits on the fold: most of the mask reaches up the fold.
constexpr engine::Vec2 kMaskPivot{0.35f, 0};

engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    engine::Image* i = image.Get();
    return i ? i->rectTransform() : nullptr;
}

}  // namespace

// Solves both segments as parametric lines: t is the position along a1-a2 and u along b1-b2. Both
// must lie within 0 to 1, ends included, so touching at an end point counts. On failure the
// intersection is left at zero.
bool Peel::LineSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& intersection) {
    intersection = {};
    const float d = (a1.x - a2.x) * (b1.y - b2.y) - (a1.y - a2.y) * (b1.x - b2.x);
    // Only an exact zero is below the smallest denormal, so this catches parallel, collinear and
    // zero-length segments before the divisions.
    if (std::fabs(d) < std::numeric_limits<float>::denorm_min()) return false;
    const float u = ((a1.y - a2.y) * (a1.x - b1.x) - (a1.x - a2.x) * (a1.y - b1.y)) / d;
    if (u < 0 || u > 1) return false;
    const float t = ((a1.x - b1.x) * (b1.y - b2.y) - (a1.y - b1.y) * (b1.x - b2.x)) / d;
    if (t < 0 || t > 1) return false;
    intersection = a1 + (a2 - a1) * t;
    return true;
}

std::optional<Peel::Intersections> Peel::FindLineRectangleIntersections(std::span<const Vec2> rect,
                                                                        Vec2 lineStart, Vec2 lineEnd) {
    if (rect.size() != 4) {
        engine::Log::Error("Rectangle must have exactly 4 points!");
        return std::nullopt;
    }
    Intersections found;
    for (size_t j = 0; j < 4 && found.count < 2; ++j) {
        Vec2 point;
        if (!LineSegmentsIntersect(lineStart, lineEnd, rect[j], rect[(j + 1) % 4], point)) continue;
        // A line through a corner meets both edges that share it; the repeat is dropped, leaving
        // the second slot for the other crossing.
        if (found.count == 1 && found.points[0] == point) continue;
        found.points[static_cast<size_t>(found.count++)] = point;
    }
    return found;
}

// Reflects P across the line through A and B, written as ax + by + c = 0. With A (0,0), B (1,1)
// and P (1,0), d is 1 and n is 2, giving (0,1). A and B must differ, or n is zero.
Vec2 Peel::GetSymmetricPoint(Vec2 A, Vec2 B, Vec2 P) {
    const float a = B.y - A.y, b = A.x - B.x;
    const float d = A.y * B.x - A.x * B.y + a * P.x + b * P.y;
    const float n = a * a + b * b;
    return {P.x - 2 * a * d / n, P.y - 2 * b * d / n};
}

float Peel::CalculateAngle(Vec2 pointA, Vec2 pointB) {
    float angle = std::atan2(pointB.y - pointA.y, pointB.x - pointA.x) * kRadToDeg;
    // atan2 yields -180 to 180 degrees; negatives are shifted, so straight down is 270 instead of
    // -90.
    return angle < 0 ? angle + 360 : angle;
}

// Picks the lower of two crossings, the first one on a tie. With no crossing the caller leaves the
// mask where it was.
std::optional<Vec2> Peel::MaskAnchor(const Intersections& found) {
    if (found.count <= 0) return std::nullopt;
    if (found.count == 1) return found.points[0];
    return found.points[1].y < found.points[0].y ? found.points[1] : found.points[0];
}

// The reach at which the fold passes through the top-left corner: the line climbs multipY per
// unit, so it needs height / multipY beyond the width. Width 100, height 50 and multipY 2 give
// 125. A multipY of zero or less falls back to the width and avoids the division.
float Peel::FarCornerReach(float width, float height, float multipY) {
    return multipY > 0 ? width + height / multipY : width;
}

std::array<Vec2, 4> Peel::RootCorners() const {
    std::array<Vec2, 4> corners{};
    if (const engine::RectTransform* root = RectOf(rootImg)) {
        const std::array<engine::Vec3, 4> world = root->GetWorldCorners();
        for (size_t i = 0; i < 4; ++i) corners[i] = world[i].xy();
    }
    return corners;
}

void Peel::UpdateVisual() {
    engine::RectTransform* root = RectOf(rootImg);
    if (!root) return;
    const std::array<Vec2, 4> corners = RootCorners();
    // The corner order matters here: 3 is the bottom right, while 0 to 3 spans the width and 0 to
    // 1 the height.
    const Vec2 br = corners[3];
    const float reach = deltaPerStep * static_cast<float>(step);
    // The fold runs from a point left of that corner to one above it. Both distances grow with the
    // step, so the line shifts while its angle stays the same.
    const Vec2 a = br - Vec2{reach, 0};
    const Vec2 b = br + Vec2{0, reach * multipY};
    const float angle = CalculateAngle(a, b);

    if (engine::RectTransform* clip = RectOf(mask)) {
        clip->SetSizeDelta(root->sizeDelta() * 2);
        // Set before the position, which then places this pivot on the fold.
        clip->SetPivot(kMaskPivot);
        if (auto found = FindLineRectangleIntersections(corners, a, b))
            if (auto anchor = MaskAnchor(*found)) clip->SetPosition({anchor->x, anchor->y, 0});
        clip->SetLocalRotation(angle);
    }
    if (engine::RectTransform* face = RectOf(lowerImg)) {
        // Done after the mask has moved and turned, so the face ends up on the sticker's own pose
        // wherever the mask went.
        face->SetPosition(root->position());
        face->SetRotation(root->rotation());
    }
    // The flap is the sticker mirrored across the fold: the mirror turns the rectangle by twice the
    // fold's angle and swaps its sides, so its top-left corner lands on the mirrored bottom-right
    // corner, with the sides' lengths exchanged.
    if (engine::RectTransform* flap = RectOf(upperImg)) {
        const Vec2 size = root->sizeDelta();
        flap->SetSizeDelta({size.y, size.x});
        flap->SetPivot({0, 1});
        const Vec2 mirrored = GetSymmetricPoint(a, b, br);
        flap->SetPosition({mirrored.x, mirrored.y, 0});
        // For a fold at 45 degrees this is 0: mirroring there just swaps the two axes, which the
        // exchanged sides already express.
        flap->SetRotation(2 * angle - 90);
    }
}

void Peel::UpdateStep(int value) {
    step = value;
    UpdateVisual();
}

void Peel::UpdateIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* face = lowerImg.Get()) face->SetSprite(sprite);
    if (engine::Image* picture = upperVisual.Get()) picture->SetSprite(sprite);
}

// Switches the mask's object alone; the root image is left as it is.
void Peel::Show(bool isShow) {
    if (engine::Image* clip = mask.Get()) clip->sceneObject()->SetActive(isShow);
}

engine::Routine Peel::PeelAnimation_IE(int startStep) {
    // The step size is measured at each play, so it follows the sticker's current world size.
    // Without a root or with a start step of 0 or less, the previous deltaPerStep stays and
    // nothing is divided.
    if (RectOf(rootImg) && startStep > 0) {
        const std::array<Vec2, 4> c = RootCorners();
        // For a far reach of 125 and 70 steps, one step is 125 / 70.5, about 1.77, so the first
        // pose reaches about 124.1.
        const float width = Vec2::Distance(c[0], c[3]), height = Vec2::Distance(c[0], c[1]);
        // Half a step short of the far corner, so the first pose still meets the sticker's edges.
        deltaPerStep = FarCornerReach(width, height, multipY) / (static_cast<float>(startStep) + 0.5f);
    }
    step = startStep;
    // Poses the first step right away, so the old pose is not left standing until the tween's
    // first update.
    UpdateVisual();
    engine::Tween fold =
        engine::Tweens::FromTo(
            this, [](Peel& peel, int value) { peel.UpdateStep(value); }, startStep, 1, kPeelSeconds)
            .SetEase(engine::Ease::InOutSine);
    co_await fold;
    engine::ShineEffect* shine = shiny.Get();
    // Without a shine effect the routine ends together with the fold.
    if (!shine) co_return;
    shine->SetEnabled(true);
    co_await Brasko::GameUtilities::GetWait(shine->duration());
    // Looked up again because the effect may have been destroyed during the wait.
    if ((shine = shiny.Get())) shine->SetEnabled(false);
}

}  // namespace Tolvarin::Runtime::UI
