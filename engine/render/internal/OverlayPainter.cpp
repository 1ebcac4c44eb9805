/*
 * Paints the debug overlay's commands in order, so later ones cover earlier ones. A command with
 * text becomes a label: its glyphs are merged into one coverage map, tinted, uploaded as a
 * temporary texture and blended into place. A command without text is a filled rectangle.
 */
#include "engine/render/internal/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/FontFamily.h"
#include "engine/ui/canvas/RichText.h"

namespace engine::render {
namespace {

// Clamped before the cast, because converting an out-of-range float to Uint8 is undefined.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Position and size are rounded separately, so x 10.6 with width 20.4 becomes 11 and 20.
SDL_Rect Pixels(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

void PaintLabel(SDL_Renderer* renderer, const DebugOverlay::Command& c) {
    std::shared_ptr<FontFamily> family = FontFamily::Load("Fonts/UI");  // kept by Resources
    Font* font = family ? family->Get(c.pixelSize, false) : nullptr;
    const SDL_Rect box = Pixels(c.pixels);
    // Without a font or a visible box the label is skipped silently.
    if (!font || box.w <= 0 || box.h <= 0) return;
    // The line's coverage, cut to the rectangle.
    std::vector<uint8_t> coverage(static_cast<size_t>(box.w) * static_cast<size_t>(box.h), 0);
    // Centres the line vertically: a box 20 high with ascent 12 and descent 4 puts the baseline at
    // 14.
    const int baseline = (box.h - (font->ascent() + font->descent())) / 2 + font->ascent();
    int pen = 0;
    char32_t previous = 0;
    // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own.
    for (size_t i = 0; i < c.text.size();) {
        const char32_t ch = RichText::DecodeUtf8(c.text, i);
        // Kerning needs a pair, so the first character gets none.
        if (previous) pen += font->Kerning(previous, ch);
        const Glyph& g = font->GlyphBitmap(ch);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                // g.top counts down from the top of the line, which is one ascent above the
                // baseline.
                const int px = pen + g.left + x, py = baseline - font->ascent() + g.top + y;
                // Each pixel is tested, so a glyph that is partly outside the box is cut rather
                // than dropped.
                if (px < 0 || py < 0 || px >= box.w || py >= box.h) continue;
                uint8_t& dst =
                    coverage[static_cast<size_t>(py) * static_cast<size_t>(box.w) + static_cast<size_t>(px)];
                // The maximum, not the sum, so overlapping glyphs cannot overflow a byte or leave
                // a darker seam.
                dst = std::max(dst, g.coverage[static_cast<size_t>(y) * static_cast<size_t>(g.width) +
                                               static_cast<size_t>(x)]);
            }
        pen += g.advance;
        previous = ch;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
    if (!texture) return;
    std::vector<uint32_t> pixels(coverage.size());
    const uint32_t rgb =
        (uint32_t{Channel(c.color.r)} << 16) | (uint32_t{Channel(c.color.g)} << 8) | Channel(c.color.b);
    // Coverage only scales the alpha and the colour stays straight: coverage 200 at alpha 0.5
    // gives 100.
    for (size_t i = 0; i < coverage.size(); ++i)
        pixels[i] = (static_cast<uint32_t>(coverage[i] * c.color.a + 0.5f) << 24) | rgb;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), box.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, texture, nullptr, &box);
    // The texture lasts for this one label, so nothing is cached between frames.
    SDL_DestroyTexture(texture);
}

}  // namespace

void PaintOverlay(SDL_Renderer* renderer, const std::vector<DebugOverlay::Command>& commands) {
    // Applies to the rectangles; label textures set their own blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DebugOverlay::Command& c : commands) {
        if (!c.text.empty()) {
            PaintLabel(renderer, c);
            continue;
        }
        SDL_SetRenderDrawColor(renderer, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b),
                               Channel(c.color.a));
        const SDL_Rect box = Pixels(c.pixels);
        SDL_RenderFillRect(renderer, &box);
    }
}

}  // namespace engine::render
