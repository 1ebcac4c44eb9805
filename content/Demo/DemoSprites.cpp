/*
 * Draws four textures pixel by pixel from distance functions and stores them as named sprites.
 * Each painter samples at the pixel's centre (hence the + 0.5f), works out a distance that is
 * negative inside the shape, and lets Coverage turn it into alpha. Three shapes are plain white,
 * so an Image's colour can tint them; the badge carries its own colours.
 */
#include "content/Demo/DemoSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Templates/SpriteShapes.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using namespace SpriteShapes;

std::shared_ptr<engine::Texture> Badge(int size) {
    auto t = std::make_shared<engine::Texture>(size, size);
    const Color light = Color::Hex(0xffd54f), dark = Color::Hex(0xff7043), rim = Color::Hex(0xfff3e0);
    float r = size * 0.5f - 2, c = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vec2 p{x + 0.5f - c, y + 0.5f - c};
            float d = p.Length();
            // Lit from the top left; a pale rim.
            float shade = std::clamp((p.x + p.y) / (2 * r) + 0.5f, 0.0f, 1.0f);
            Color fill = engine::Lerp(light, dark, shade);
            // Weight of the rim colour: it takes over beyond 88% of the radius, about 111 pixels
            // out for the 256 pixel badge, whose r is 126.
            float ring = 1 - Coverage(d - r * 0.88f);
            Color col = engine::Lerp(fill, rim, ring);
            t->SetPixel(x, y, col.WithAlpha(Coverage(d - r)));
        }
    return t;
}

std::shared_ptr<engine::Texture> Ring(int size, float thickness) {
    auto t = std::make_shared<engine::Texture>(size, size);
    // Ring(256, 40) gives outer 127 and inner 87; multiplying the two coverages below keeps only
    // what is inside the first circle and outside the second.
    float outer = size * 0.5f - 1, inner = outer - thickness, c = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = Vec2{x + 0.5f - c, y + 0.5f - c}.Length();
            t->SetPixel(x, y, Color::White().WithAlpha(Coverage(d - outer) * Coverage(inner - d)));
        }
    return t;
}

std::shared_ptr<engine::Texture> Rounded(int size, float radius) {
    auto t = std::make_shared<engine::Texture>(size, size);
    Vec2 half{size * 0.5f, size * 0.5f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vec2 p{x + 0.5f - half.x, y + 0.5f - half.y};
            t->SetPixel(x, y,
                        Color::White().WithAlpha(Coverage(RoundedBoxDistance(p, half - Vec2{1, 1}, radius))));
        }
    return t;
}

std::shared_ptr<engine::Texture> Check(int size) {
    auto t = std::make_shared<engine::Texture>(size, size);
    float s = static_cast<float>(size), w = s * 0.09f;
    Vec2 a{s * 0.22f, s * 0.52f}, b{s * 0.42f, s * 0.72f}, c{s * 0.78f, s * 0.30f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // The nearer of the two strokes counts, and taking w off its distance gives the line w
            // on each side: 11.52 pixels at size 128.
            float d = std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c)) - w;
            t->SetPixel(x, y, Color::White().WithAlpha(Coverage(d)));
        }
    return t;
}

}  // namespace

void RegisterDemoSprites() {
    using engine::Resources;
    using engine::Sprite;
    Resources::Put<Sprite>("Demo/Badge", std::make_shared<Sprite>(Badge(256)));
    auto rounded = std::make_shared<Sprite>(Rounded(96, 40));
    // A border of 44 holds the whole corner curve (radius 40 plus the 1 pixel margin) and leaves
    // 96 - 88 = 8 pixels in the middle to stretch, so corners keep their shape as a panel grows.
    rounded->SetBorder({44, 44, 44, 44});
    Resources::Put<Sprite>("Demo/Rounded", rounded);
    Resources::Put<Sprite>("Demo/Check", std::make_shared<Sprite>(Check(128)));
    Resources::Put<Sprite>("Demo/Ring", std::make_shared<Sprite>(Ring(256, 40)));
}

}  // namespace content
