/*
 * Draws each picture from a formula: for a point measured from the centre, y up, it works out a
 * signed distance to the shape's edge, negative inside, and Coverage turns that into the pixel's
 * value. Lengths are fractions of the sprite's size, so a shape keeps its proportions at another
 * resolution.
 */
#include "content/Scenes/StickerSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Templates/SpriteShapes.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::Vec2;
using namespace SpriteShapes;

std::shared_ptr<engine::Sprite> Check(int size) {
    const float s = static_cast<float>(size), stroke = s * 0.08f;
    return ShapeSprite(size, [=](Vec2 p) {
        // The smaller of two distances joins the strokes into one line. Subtracting `stroke` gives
        // it thickness on both sides: 7.68 at size 96, so a line about 15 wide.
        return Coverage(std::min(SegmentDistance(p, {-s * 0.3f, 0}, {-s * 0.08f, -s * 0.22f}),
                                 SegmentDistance(p, {-s * 0.08f, -s * 0.22f}, {s * 0.32f, s * 0.24f})) -
                        stroke);
    });
}

// Two pages opening from a spine, with a gap down the middle.
std::shared_ptr<engine::Sprite> Book(int size) {
    const float s = static_cast<float>(size);
    return ShapeSprite(size, [=](Vec2 p) {
        // Mirroring x lets one page stand for both.
        Vec2 q{std::fabs(p.x), p.y};
        // The page's centre rises with the distance from the spine, 6 units at x = 50, which
        // slants the pages up towards their outer edges.
        float page = RoundedBoxDistance(q - Vec2{s * 0.21f, s * 0.02f + q.x * 0.12f}, {s * 0.18f, s * 0.26f},
                                        s * 0.04f);
        // Negative inside the gap. At size 128 the centre line gives -3.2, so max() with its
        // negation puts that strip outside the page and cuts it out.
        float spine = std::fabs(p.x) - s * 0.025f;
        return Coverage(std::max(page, -spine));
    });
}

std::shared_ptr<engine::Sprite> Chevron(int size) {
    const float s = static_cast<float>(size), stroke = s * 0.08f;
    return ShapeSprite(size, [=](Vec2 p) {
        return Coverage(std::min(SegmentDistance(p, {-s * 0.26f, s * 0.12f}, {0, -s * 0.14f}),
                                 SegmentDistance(p, {0, -s * 0.14f}, {s * 0.26f, s * 0.12f})) -
                        stroke);
    });
}

// A five-pointed star with soft rounded points.
std::shared_ptr<engine::Sprite> Star(int size) {
    const float r = size * 0.46f;
    return ShapeSprite(size, [=](Vec2 p) {
        // Turned by a quarter so that zero is straight up and one point stands at the top.
        float angle = std::atan2(p.y, p.x) - engine::kPi / 2;
        float sector = 2 * engine::kPi / 5;
        // Folds the circle into one sector of 72 degrees, from -36 to 36 around the nearest point.
        // An angle of 72 gives 0, a point; 36 gives -36, the notch between two.
        float a = std::fmod(std::fabs(angle) + sector / 2, sector) - sector / 2;
        // The radius of the star's edge at this angle: 1 at a point, about 0.45 between points.
        float edge = r * (0.45f + 0.55f * std::pow(std::cos(a * 2.5f), 6.0f));
        return Coverage(p.Length() - edge);
    });
}

}  // namespace

void RegisterStickerSprites() {
    PutOnce("UI/Check", [] { return Check(96); });
    PutOnce("UI/Book", [] { return Book(128); });
    PutOnce("UI/Chevron", [] { return Chevron(64); });
    PutOnce("UI/Star", [] { return Star(256); });
}

}  // namespace content
