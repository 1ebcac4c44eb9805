/*
 * Describes each shape as a function from a point to an alpha value and registers the results
 * under fixed names. Sizes within the icons are fractions of the texture size, so they can be
 * drawn at another resolution without being redesigned.
 */
#include "content/Templates/UISprites.h"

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

std::shared_ptr<engine::Sprite> Rounded() {
    const int size = 96;
    const float radius = 32;
    auto sprite = std::make_shared<engine::Sprite>(ShapeTexture(size, [&](Vec2 p) {
        // The box stops one pixel short of the texture edge, leaving room for the soft edge.
        return Coverage(RoundedBoxDistance(p, {size * 0.5f - 1, size * 0.5f - 1}, radius));
    }));
    // The corners end 1 + 32 = 33 pixels in, so a border of 36 keeps them out of the stretched
    // part; 96 - 72 = 24 pixels remain in the middle to stretch.
    sprite->SetBorder({36, 36, 36, 36});
    return sprite;
}

std::shared_ptr<engine::Texture> Glow(int size) {
    float r = size * 0.5f;
    return ShapeTexture(size, [r](Vec2 p) {
        float d = std::clamp(p.Length() / r, 0.0f, 1.0f);
        // Alpha stays 1 out to about 0.23 of the radius, is about 0.5 halfway and reaches 0 at the
        // rim, so the corners are clear.
        return std::pow(std::clamp(1.3f * (1 - d), 0.0f, 1.0f), 1.6f);
    });
}

std::shared_ptr<engine::Texture> Disc(int size) {
    float r = size * 0.5f - 1;
    return ShapeTexture(size, [r](Vec2 p) { return Coverage(p.Length() - r); });
}

std::shared_ptr<engine::Texture> Ring(int size, float thickness) {
    float outer = size * 0.5f - 1, inner = outer - thickness;
    return ShapeTexture(size, [=](Vec2 p) {
        float d = p.Length();
        // The product keeps what lies inside the outer circle and outside the inner one. Size 256
        // with thickness 22 gives radii 127 and 105.
        return Coverage(d - outer) * Coverage(inner - d);
    });
}

std::shared_ptr<engine::Texture> Magnifier(int size) {
    float s = static_cast<float>(size);
    Vec2 centre{-s * 0.08f, s * 0.08f};
    float radius = s * 0.26f, stroke = s * 0.07f;
    Vec2 handleFrom{s * 0.12f, -s * 0.12f}, handleTo{s * 0.36f, -s * 0.36f};
    return ShapeTexture(size, [=](Vec2 p) {
        // The stroke is half the rim's thickness, since the distance is taken to both sides of the
        // circle. The smaller of the two distances joins lens and handle into one shape.
        float lens = std::fabs(Vec2::Distance(p, centre) - radius) - stroke;
        float handle = SegmentDistance(p, handleFrom, handleTo) - stroke * 1.3f;
        return Coverage(std::min(lens, handle));
    });
}

std::shared_ptr<engine::Texture> Bulb(int size) {
    float s = static_cast<float>(size);
    Vec2 glass{0, s * 0.1f};
    float radius = s * 0.3f;
    return ShapeTexture(size, [=](Vec2 p) {
        float globe = Vec2::Distance(p, glass) - radius;
        float neck = RoundedBoxDistance(p - Vec2{0, -s * 0.22f}, {s * 0.13f, s * 0.1f}, s * 0.03f);
        float base = RoundedBoxDistance(p - Vec2{0, -s * 0.36f}, {s * 0.1f, s * 0.04f}, s * 0.03f);
        // Taking the minimum merges globe, neck and base before coverage is computed, so no seam
        // shows where they overlap.
        return Coverage(std::min({globe, neck, base}));
    });
}

}  // namespace

// Each lambda runs only when its name is new, so calling this before every build costs little.
void RegisterUISprites() {
    using engine::Sprite;
    PutOnce("UI/Rounded", [] { return Rounded(); });
    PutOnce("UI/Glow", [] { return std::make_shared<Sprite>(Glow(128)); });
    PutOnce("UI/Dot", [] { return std::make_shared<Sprite>(Disc(64)); });
    PutOnce("UI/Ring", [] { return std::make_shared<Sprite>(Ring(256, 22)); });
    PutOnce("UI/Search", [] { return std::make_shared<Sprite>(Magnifier(128)); });
    PutOnce("UI/Hint", [] { return std::make_shared<Sprite>(Bulb(128)); });
}

}  // namespace content
