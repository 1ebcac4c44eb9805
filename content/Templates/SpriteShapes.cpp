/*
 * Turns distance functions into sprites: a shape's signed distance goes through Coverage to become
 * alpha, ShapeTexture samples that per pixel, and PutOnce keeps the finished sprite by name for
 * the whole run.
 */
#include "content/Templates/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Resources.h"

namespace content::SpriteShapes {

using engine::Color;
using engine::Vec2;

// An edge through the pixel centre (d = 0) gives 0.5; half a pixel inside gives 1, half a pixel
// outside gives 0.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float RoundedBoxDistance(Vec2 p, Vec2 half, float radius) {
    Vec2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    // Clamping t makes points beyond an end measure to that end, which rounds the caps. a and b
    // must differ, as the squared length is the divisor.
    float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / ab.SqrLength(), 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
}

namespace {
int g_drawn = 0;
}  // namespace

std::shared_ptr<engine::Texture> ShapeTexture(int size, const std::function<float(Vec2)>& alpha) {
    ++g_drawn;
    auto t = std::make_shared<engine::Texture>(size, size);
    float c = size * 0.5f;
    // Row 0 is the top: at size 4, pixel (0, 0) samples (-1.5, 1.5).
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->SetPixel(x, y, Color::White().WithAlpha(alpha({x + 0.5f - c, c - (y + 0.5f)})));
    return t;
}

std::shared_ptr<engine::Sprite> ShapeSprite(int size, const std::function<float(Vec2)>& alpha) {
    return std::make_shared<engine::Sprite>(ShapeTexture(size, alpha));
}

namespace {
std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>& Drawn() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> drawn;
    return drawn;
}
}  // namespace

void PutOnce(const std::string& name, const std::function<std::shared_ptr<engine::Sprite>()>& draw) {
    auto [it, isNew] = Drawn().try_emplace(name);
    // Only a new name calls draw; Put runs either way.
    if (isNew) it->second = draw();
    engine::Resources::Put<engine::Sprite>(name, it->second);
}

int DrawnCount() {
    return g_drawn;
}

}  // namespace content::SpriteShapes
