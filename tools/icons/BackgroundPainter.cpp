#include "icons/BackgroundPainter.h"

#include <algorithm>
#include <cmath>

#include "icons/Shapes.h"

namespace icons {

Image PaintBackground(const BackgroundDef& def, int size) {
    Image out(size, size);
    const float scale = size / 256.0f;
    const float c = size * 0.5f;
    const float half = c - 1.0f;  // a pixel of margin keeps the edge's anti-aliasing inside the tile
    const float radius = std::clamp(def.cornerRadius * scale, 0.0f, half);
    const float border = std::max(1.0f, def.borderWidth * scale);
    const Rgb white{1.0f, 1.0f, 1.0f};
    for (int y = 0; y < size; ++y) {
        const Rgb fill = Mix(def.top, def.bottom, (y + 0.5f) / float(size));
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            out.Blend(x, y, def.border, Coverage(RoundedRectDistance(px, py, c, c, half, half, radius)));
            const float inner = Coverage(RoundedRectDistance(px, py, c, c, half - border, half - border,
                                                             std::max(0.0f, radius - border)));
            out.Blend(x, y, fill, inner);
            // The glow: brightest a little above the centre, fading out well before the border.
            const float d = std::hypot(px - c, py - size * 0.44f) / (size * 0.5f);
            const float glow = 0.35f * std::pow(std::max(0.0f, 1.0f - d), 2.0f);
            out.Blend(x, y, white, glow * inner);
        }
    }
    return out;
}

}  // namespace icons
