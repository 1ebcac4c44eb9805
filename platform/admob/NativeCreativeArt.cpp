#include "platform/admob/NativeCreativeArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::admob {
namespace {

using engine::Color;
using engine::Texture;

// Coverage of a shape at a signed distance `d` (pixels, negative inside), one pixel of soft edge.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

Color Mix(Color under, Color over, float amount) {
    const float k = over.a * amount;
    return {under.r + (over.r - under.r) * k, under.g + (over.g - under.g) * k,
            under.b + (over.b - under.b) * k, std::max(under.a, k)};
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Signed distance to a rounded square of half-size `h` and corner radius `r`, centred at (c, c).
float RoundedSquare(float x, float y, float c, float h, float r) {
    const float qx = std::fabs(x - c) - (h - r), qy = std::fabs(y - c) - (h - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Fills a texture by asking `shade` for the colour at each pixel centre.
std::shared_ptr<Texture> Draw(int width, int height, const std::function<Color(float, float)>& shade) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<Texture> NativeCreativeArt::Icon(int size) {
    const float s = static_cast<float>(std::max(size, 8));
    const Color leaf = Color::Hex(0x3ecf7a);
    return Draw(size, size, [=](float x, float y) {
        const float tile = Cover(RoundedSquare(x, y, s / 2, s / 2, s * 0.22f));
        // The tile: night blue, lighter towards the bottom.
        Color c = Mix(kIconTile, Color::Hex(0x2d5fa8), y / s);
        // A crescent moon: a disc with a disc cut out of it.
        const float moon = std::min(Cover(Circle(x, y, s * 0.44f, s * 0.38f, s * 0.22f)),
                                    1 - Cover(Circle(x, y, s * 0.53f, s * 0.31f, s * 0.19f)));
        c = Mix(c, kIconMoon, moon);
        // A leaf: where two discs overlap.
        const float leafShape = std::min(Cover(Circle(x, y, s * 0.42f, s * 0.90f, s * 0.30f)),
                                         Cover(Circle(x, y, s * 0.72f, s * 0.64f, s * 0.30f)));
        c = Mix(c, leaf, leafShape);
        return c.WithAlpha(tile);
    });
}

std::shared_ptr<Texture> NativeCreativeArt::AdChoices(int size) {
    const float s = static_cast<float>(std::max(size, 8));
    return Draw(size, size, [=](float x, float y) {
        const float disc = Cover(Circle(x, y, s / 2, s / 2, s * 0.46f));
        Color c = kAdChoicesBlue;
        // The "i": a dot over a bar, in white.
        const float dot = Cover(Circle(x, y, s / 2, s * 0.30f, s * 0.08f));
        const float barX = std::fabs(x - s / 2) - s * 0.065f;
        const float barY = std::fabs(y - s * 0.62f) - s * 0.17f;
        const float bar = Cover(std::max(barX, barY));
        c = Mix(c, Color::White(), std::max(dot, bar));
        return c.WithAlpha(disc);
    });
}

std::shared_ptr<Texture> NativeCreativeArt::Image(int width, int height) {
    const float w = static_cast<float>(std::max(width, 8)), h = static_cast<float>(std::max(height, 8));
    return Draw(width, height, [=](float x, float y) {
        // Sky from deep blue to violet at the horizon, a moon, and a green hill in front.
        Color c = Mix(Color::Hex(0x0f1f45), Color::Hex(0x6a4c9c), y / h);
        c = Mix(c, kIconMoon, Cover(Circle(x, y, w * 0.72f, h * 0.30f, h * 0.14f)));
        const float hill = y - (h * 0.70f + std::sin(x / w * 3.1f) * h * -0.12f);
        c = Mix(c, Color::Hex(0x2e8f57), Cover(-hill));
        return c;
    });
}

}  // namespace platform::admob
