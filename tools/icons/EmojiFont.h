#pragma once
// The colour emoji font. Its glyphs are bitmaps at one fixed strike (about 136 x 128 pixels), so the
// font is opened at that size and the caller scales the result. Sequences (a skin tone, a flag, a
// joined "bear + snowflake") are shaped into the font's single glyph for them.

#include <optional>
#include <string>

#include "icons/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace icons {

class EmojiFont {
  public:
    // Logs one line when the font cannot be opened; every lookup then misses.
    explicit EmojiFont(const std::string& path);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // Whether the font draws the whole sequence as one glyph: it has every code point (variation
    // selectors aside) and shapes them into a single cell rather than several side by side.
    bool Draws(const std::u32string& sequence) const;
    // The glyph's cell as drawn by the font, or nullopt when the font has no (visible) single glyph
    // for it. Safe to call from several threads.
    std::optional<Image> Render(const std::u32string& sequence) const;

  private:
    bool DrawsLocked(const std::u32string& sequence) const;

    TTF_Font* font_ = nullptr;
    int cellWidth_ = 0;
};

}  // namespace icons
