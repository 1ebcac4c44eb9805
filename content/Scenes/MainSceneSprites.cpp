/*
 * Draws five white interface shapes from formulas and registers them by name. Each builder gives
 * ShapeSprite a function that turns a point, measured in pixels from the sprite's centre with y
 * up, into an opacity. Apart from the sunburst, the shapes are signed distances, negative inside,
 * which Coverage turns into opacity: the minimum of several joins them, the maximum with a negated
 * one cuts it out.
 */
#include "content/Scenes/MainSceneSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/Templates/SpriteShapes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using namespace SpriteShapes;

std::shared_ptr<engine::Sprite> Rays(int size) {
    const float r = size * 0.5f;
    const int rays = 14;
    return ShapeSprite(size, [=](Vec2 p) {
        float d = p.Length() / r;
        // Nothing is drawn past the inscribed circle. The early return also keeps 1 - d from going
        // negative, which std::pow with a fractional exponent would turn into NaN.
        if (d >= 1) return 0.0f;
        // The angle counted in rays, one unit per 25.7 degrees. A whole number of rays closes
        // without a seam: on the left it jumps from 7 to -7, and both are a ray's centre.
        float angle = std::atan2(p.y, p.x) * rays / (2 * engine::kPi);
        float wedge = std::fabs(angle - std::round(angle));       // 0 on a ray's centre, 0.5 between
        float ray = std::clamp(1.0f - wedge * 4.2f, 0.0f, 1.0f);  // rays a little narrower than the gaps
        float falloff = std::pow(1 - d, 1.4f);
        float core = std::pow(std::clamp(1 - d * 1.8f, 0.0f, 1.0f), 2.0f);
        return std::clamp(ray * falloff * 0.85f + core, 0.0f, 1.0f);
    });
}

std::shared_ptr<engine::Sprite> Hand(int size) {
    const float s = static_cast<float>(size);
    return ShapeSprite(size, [=](Vec2 p) {
        float finger = SegmentDistance(p, {-s * 0.04f, s * 0.04f}, {-s * 0.04f, s * 0.38f}) - s * 0.085f;
        float palm = RoundedBoxDistance(p - Vec2{s * 0.03f, -s * 0.16f}, {s * 0.2f, s * 0.2f}, s * 0.1f);
        float thumb = SegmentDistance(p, {-s * 0.12f, -s * 0.1f}, {-s * 0.3f, s * 0.02f}) - s * 0.07f;
        float knuckles = SegmentDistance(p, {s * 0.08f, s * 0.02f}, {s * 0.2f, s * 0.02f}) - s * 0.08f;
        return Coverage(std::min({finger, palm, thumb, knuckles}));
    });
}

std::shared_ptr<engine::Sprite> Cross(int size) {
    const float s = static_cast<float>(size), arm = s * 0.3f, stroke = s * 0.075f;
    return ShapeSprite(size, [=](Vec2 p) {
        return Coverage(std::min(SegmentDistance(p, {-arm, -arm}, {arm, arm}),
                                 SegmentDistance(p, {-arm, arm}, {arm, -arm})) -
                        stroke);
    });
}

// The outline of the rounded panel ("UI/Rounded"): slices the same way, so it frames it exactly.
std::shared_ptr<engine::Sprite> Frame() {
    const int size = 96;
    const float radius = 32, stroke = 3;
    auto sprite = ShapeSprite(size, [&](Vec2 p) {
        float d = RoundedBoxDistance(p, {size * 0.5f - 1, size * 0.5f - 1}, radius);
        // The first factor keeps the inside, the second drops what lies deeper than the stroke: 1
        // pixel in is drawn, 10 pixels in is not.
        return Coverage(d) * Coverage(-d - stroke);
    });
    // The border must hold the whole corner: 1 pixel of margin plus the radius of 32 makes 33, so
    // 36 keeps the curve out of the stretched part.
    sprite->SetBorder({36, 36, 36, 36});
    return sprite;
}

std::shared_ptr<engine::Sprite> Bin(int size) {
    const float s = static_cast<float>(size);
    return ShapeSprite(size, [=](Vec2 p) {
        float body = RoundedBoxDistance(p - Vec2{0, -s * 0.08f}, {s * 0.24f, s * 0.3f}, s * 0.06f);
        float lid = RoundedBoxDistance(p - Vec2{0, s * 0.3f}, {s * 0.33f, s * 0.045f}, s * 0.03f);
        float handle = RoundedBoxDistance(p - Vec2{0, s * 0.37f}, {s * 0.1f, s * 0.05f}, s * 0.03f);
        // Joined before the grooves are cut, so that each cut works on the finished outline.
        float shape = std::min({body, lid, handle});
        // Three grooves down the body.
        for (float x : {-s * 0.11f, 0.0f, s * 0.11f})
            shape = std::max(shape, -(SegmentDistance(p, {x, -s * 0.26f}, {x, s * 0.1f}) - s * 0.025f));
        return Coverage(shape);
    });
}

}  // namespace

void RegisterMainSceneSprites() {
    PutOnce("UI/Rays", [] { return Rays(384); });
    PutOnce("UI/Hand", [] { return Hand(160); });
    PutOnce("UI/Cross", [] { return Cross(96); });
    PutOnce("UI/Bin", [] { return Bin(128); });
    PutOnce("UI/Frame", [] { return Frame(); });
}

}  // namespace content
