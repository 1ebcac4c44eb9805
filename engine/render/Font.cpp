/*
 * Opens one face through SDL_ttf and serves metrics, coverage and kerning from it, caching glyphs
 * per character. GetGlyph creates an entry with metrics alone; GlyphBitmap calls it first, because
 * placing the ink needs minX. If the face did not open, handle_ stays null, glyphs come back blank
 * and kerning is 0.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool EnsureTtf() {
    // The static runs the start-up once per process; a failure is remembered, and every later Font
    // stays invalid without another attempt.
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error("Font: SDL_ttf could not start: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

TTF_Font* Handle(void* h) {
    return static_cast<TTF_Font*>(h);
}

}  // namespace

Font::Font(const std::string& file, int pixelSize, bool syntheticBold) : pixelSize_(std::max(1, pixelSize)) {
    static std::atomic<uint64_t> nextId{1};
    // Taken before the early returns, so a font that fails to open still has an id of its own.
    id_ = nextId++;
    if (!EnsureTtf()) return;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize_);
    if (!f) {
        Log::Error("Font: cannot open '{}': {}", file, TTF_GetError());
        return;
    }
    if (syntheticBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    handle_ = f;
    ascent_ = TTF_FontAscent(f);
    // SDL_ttf reports the descent as negative below the baseline; -5 is stored as 5.
    descent_ = -TTF_FontDescent(f);
    lineSkip_ = TTF_FontLineSkip(f);
}

Font::~Font() {
    if (handle_) TTF_CloseFont(Handle(handle_));
}

const Glyph& Font::GetGlyph(char32_t c) {
    // Only a new character is measured, so a failed measurement stays cached as a blank glyph.
    // References handed out stay valid as the map grows, since unordered_map does not move its
    // elements.
    auto [it, inserted] = glyphs_.try_emplace(c);
    Glyph& g = it->second;
    if (inserted && handle_) {
        g.provided = TTF_GlyphIsProvided32(Handle(handle_), c) != 0;
        if (TTF_GlyphMetrics32(Handle(handle_), c, &g.minX, &g.maxX, &g.minY, &g.maxY, &g.advance) != 0)
            g = Glyph{};
    }
    return g;
}

const Glyph& Font::GlyphBitmap(char32_t c) {
    GetGlyph(c);
    Glyph& g = glyphs_[c];
    if (g.bitmapReady || !handle_) return g;
    // Set before rendering, so a character that cannot be rendered is not tried again on each
    // draw.
    g.bitmapReady = true;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(Handle(handle_), c, SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    // SDL_ttf puts the pen at x = max(0, -minX) and the baseline at the ascent; keep only the ink.
    SDL_LockSurface(s);
    // Starts as an inverted box: a bitmap without ink, such as a space, leaves x1 at -1 and skips
    // the copy below, keeping a zero size.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    auto alphaAt = [s](int x, int y) {
        return static_cast<uint8_t>(
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >>
            24);
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        // With minX = -2 the pen sits at column 2, so ink starting at column 0 gets left = 0 - 2 =
        // -2.
        g.left = x0 - std::max(0, -g.minX);
        g.top = y0;
        g.width = x1 - x0 + 1;
        g.height = y1 - y0 + 1;
        g.coverage.resize(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[static_cast<size_t>(y) * g.width + x] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return g;
}

int Font::Kerning(char32_t previous, char32_t c) {
    // A zero previous character stands for none, so there is no pair to kern.
    if (!handle_ || !previous) return 0;
    return TTF_GetFontKerningSizeGlyphs32(Handle(handle_), previous, c);
}

}  // namespace engine
