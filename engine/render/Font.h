#pragma once
// One font face at one pixel size, with the glyph metrics and coverage bitmaps that text layout and
// text drawing use (from SDL_ttf). Glyphs are cached on first use. Made and owned by a FontFamily.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    int advance = 0;
    // Ink box relative to the pen position and baseline (y up), as the font reports it.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool provided = false;  // the face has this character (otherwise it draws the missing-glyph box)

    // Coverage of the ink, 0..255, row 0 at the top; placed at (pen x + left, line top + top).
    bool bitmapReady = false;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

class Font {
  public:
    // Opens `file` at `pixelSize`; check valid() (a failure is logged once).
    Font(const std::string& file, int pixelSize, bool syntheticBold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return handle_ != nullptr; }
    int pixelSize() const { return pixelSize_; }
    // Pixels above the baseline, below it (positive), and from baseline to baseline.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineSkip() const { return lineSkip_; }

    // Metrics only; the bitmap is filled by GlyphBitmap.
    const Glyph& GetGlyph(char32_t c);
    const Glyph& GlyphBitmap(char32_t c);
    int Kerning(char32_t previous, char32_t c);
    // Identifies the face and size for caches of rendered glyphs.
    uint64_t id() const { return id_; }

  private:
    void* handle_ = nullptr;  // TTF_Font
    int pixelSize_;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    uint64_t id_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
