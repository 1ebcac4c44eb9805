#pragma once
// Draws one element's icon from its art: the emoji (recoloured when the entry tints it) fitted to the
// icon square, and a second, smaller emoji at the bottom-right corner with a clear gap cut around it.

#include <optional>

#include "icons/EmojiFont.h"
#include "icons/IconTable.h"
#include "icons/Image.h"

namespace icons {

class IconPainter {
  public:
    IconPainter(const EmojiFont& emoji, int size) : emoji_(emoji), size_(size) {}

    // A `size` x `size` picture transparent around the art, or nullopt when the font lacks one of
    // its emoji. Safe to call from several threads.
    std::optional<Image> Paint(const IconArt& art) const;

  private:
    const EmojiFont& emoji_;
    int size_;
};

// The picture in one hue: every pixel takes `tint`, made lighter or darker by as much as the pixel
// is lighter or darker than the picture's average, so its shading and details stay.
Image Recoloured(const Image& art, Rgb tint);

}  // namespace icons
