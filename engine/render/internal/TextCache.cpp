/*
 * Keeps text textures between frames, one composite per label and one white texture per font and
 * character. Composite and Glyph stamp entries with the current frame, and EndFrame uses those
 * stamps to drop stale ones and to stay near the byte budget. bytes_ must change with each texture
 * made or dropped, since trimming relies on it.
 */
#include "engine/render/internal/TextCache.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/TextureCache.h"
#include "engine/ui/canvas/Text.h"

namespace engine::render {
namespace {

constexpr int64_t kEvictAfterFrames = 180;

// Straight-alpha "over" of a coloured coverage value onto a pixel.
uint32_t Over(uint32_t dst, uint32_t color, uint8_t coverage) {
    // Scales the colour's alpha by coverage, rounding to nearest: alpha 255 at coverage 128 gives
    // 128.
    uint32_t srcA = ((color >> 24) * coverage + 127) / 255;
    if (srcA == 0) return dst;
    uint32_t dstA = dst >> 24;
    // A fully transparent pixel has no colour to mix in, so the source colour is taken whole.
    if (dstA == 0) return (srcA << 24) | (color & 0x00ffffffu);
    uint32_t outA = srcA + dstA * (255 - srcA) / 255;
    auto channel = [&](int shift) {
        uint32_t s = (color >> shift) & 0xff, d = (dst >> shift) & 0xff;
        // Colours are weighted by their alpha and divided by the result's. White at alpha 128 over
        // opaque black gives outA 255 and channel 128. outA cannot be zero, as srcA is not.
        return ((s * srcA + d * dstA * (255 - srcA) / 255) / outA) & 0xff;
    };
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

// Must run while the renderer still exists, since SDL_DestroyRenderer frees its textures too.
TextCache::~TextCache() {
    for (auto& [id, e] : composites_) SDL_DestroyTexture(e.composite.texture);
    for (auto& [key, g] : glyphs_) SDL_DestroyTexture(g.texture);
}

// The returned pointer refers to the cache entry, so it must not be kept past EndFrame.
const TextComposite* TextCache::Composite(const Text& text, const TextLayoutResult& layout, bool baked) {
    Entry& e = composites_[text.InstanceId()];
    e.lastUsed = frame_;
    if (e.made && e.version == text.layoutVersion() && e.baked == baked)
        return e.composite.texture ? &e.composite : nullptr;
    DropComposite(e);
    e.version = text.layoutVersion();
    e.baked = baked;
    // Set before composing, so a label without ink is remembered and not measured again until its
    // layout version or baked flag changes.
    e.made = true;

    // The box starts inverted; if no glyph widens it, the size test below returns null.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const GlyphPlacement& p = layout.placements[i];
        if (!layout.glyphs[i].isVisible || !p.font) continue;
        const engine::Glyph& g = p.font->GlyphBitmap(layout.glyphs[i].character);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x + g.width);
        y1 = std::max(y1, p.y + g.height);
    }
    if (x1 <= x0 || y1 <= y0) return nullptr;
    int w = x1 - x0, h = y1 - y0;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0);
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const GlyphPlacement& p = layout.placements[i];
        const TextGlyph& tg = layout.glyphs[i];
        if (!tg.isVisible || !p.font) continue;
        const engine::Glyph& g = p.font->GlyphBitmap(tg.character);
        uint32_t color = baked ? Texture::Pack(tg.color) : 0xffffffffu;
        for (int y = 0; y < g.height; ++y) {
            // Layout positions are shifted by the box corner: with x0 = 3, a glyph at x = 5 starts
            // in column 2.
            uint32_t* row = &pixels[static_cast<size_t>(p.y - y0 + y) * w + (p.x - x0)];
            const uint8_t* cov = &g.coverage[static_cast<size_t>(y) * g.width];
            for (int x = 0; x < g.width; ++x)
                if (cov[x]) row[x] = Over(row[x], color, cov[x]);
        }
    }
    e.composite = TextComposite{UploadTexture(renderer_, pixels.data(), w, h), x0, y0, w, h};
    if (e.composite.texture) bytes_ += static_cast<int64_t>(w) * h * 4;
    ++composed_;
    return e.composite.texture ? &e.composite : nullptr;
}

SDL_Texture* TextCache::Glyph(Font& font, char32_t character) {
    GlyphEntry& e = glyphs_[GlyphKey{font.id(), character}];
    e.lastUsed = frame_;
    if (e.texture) return e.texture;
    const engine::Glyph& g = font.GlyphBitmap(character);
    if (g.width <= 0) return nullptr;
    std::vector<uint32_t> pixels(g.coverage.size());
    // Colour is white even where coverage is zero, so linear filtering does not darken glyph
    // edges.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (static_cast<uint32_t>(g.coverage[i]) << 24) | 0x00ffffffu;
    e.texture = UploadTexture(renderer_, pixels.data(), g.width, g.height);
    e.bytes = e.texture ? static_cast<int64_t>(g.width) * g.height * 4 : 0;
    bytes_ += e.bytes;
    return e.texture;
}

// Advancing first makes lastUsed == frame_ mean "used in this frame".
void TextCache::BeginFrame() {
    ++frame_;
    composed_ = 0;
}

void TextCache::DropComposite(Entry& e) {
    if (e.composite.texture) {
        bytes_ -= static_cast<int64_t>(e.composite.width) * e.composite.height * 4;
        SDL_DestroyTexture(e.composite.texture);
    }
    e.composite = {};
}

// bytes is zero for an entry without a texture, so the total stays right.
void TextCache::DropGlyph(GlyphEntry& e) {
    bytes_ -= e.bytes;
    SDL_DestroyTexture(e.texture);
    e = {};
}

void TextCache::EndFrame() {
    if (bytes_ > kByteBudget) TrimToBudget();
    const int64_t frame = frame_;
    // Age is checked every 60th frame, so an idle entry goes 181 to 240 frames after its last use.
    if (frame % 60 != 0) return;
    for (auto it = composites_.begin(); it != composites_.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            DropComposite(it->second);
            it = composites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            DropGlyph(it->second);
            it = glyphs_.erase(it);
        } else {
            ++it;
        }
    }
}

// Can end above the budget when this frame's own textures exceed it. Composites go by age, glyphs
// in map order.
void TextCache::TrimToBudget() {
    // Oldest use first; what this frame drew stays. Glyphs are tiny: labels go first.
    std::vector<std::pair<int64_t, int>> byUse;
    for (const auto& [id, e] : composites_)
        if (e.lastUsed < frame_) byUse.emplace_back(e.lastUsed, id);
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [lastUsed, id] : byUse) {
        if (bytes_ <= kByteBudget) return;
        auto it = composites_.find(id);
        DropComposite(it->second);
        composites_.erase(it);
    }
    for (auto it = glyphs_.begin(); it != glyphs_.end() && bytes_ > kByteBudget;) {
        if (it->second.lastUsed < frame_) {
            DropGlyph(it->second);
            it = glyphs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
