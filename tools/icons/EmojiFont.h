#pragma once
// The colour emoji font. Its glyphs are bitmaps at one fixed strike (about 136 x 128 pixels), so the
// font is opened at that size and the caller scales the result.

#include <cstdint>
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

    // The glyph's cell as drawn by the font, or nullopt when the font has no (visible) glyph for it.
    // Safe to call from several threads.
    std::optional<Image> Render(uint32_t codePoint) const;

  private:
    TTF_Font* font_ = nullptr;
};

}  // namespace icons
