/*
 * Scores how far the edge of an icon's silhouette differs in luma from a vertical gradient, and
 * draws the outlined version of an icon. Each rim pixel is compared with the gradient colour of
 * its own row, so the picture is taken to span the plate's full height.
 */
#include "icons/PlateContrast.h"

#include <algorithm>
#include <cmath>

namespace icons {
namespace {

constexpr int kRimDepth = 4;  // pixels inside the silhouette's edge that count as its rim
constexpr float kOpaque = 0.5f;

Rgb PlateAt(const Plate& plate, int y, int height) {
    return Mix(plate.top, plate.bottom, (float(y) + 0.5f) / float(height));
}

}  // namespace

float Luma(Rgb c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

float RimContrast(const Image& icon, const Plate& plate) {
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < icon.width() && y < icon.height() && icon.At(x, y).a >= kOpaque;
    };
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (!solid(x, y)) continue;
            bool rim = false;
            // Searches a disc of radius 4 for a pixel that is not solid: offset (4, 0) counts, (3,
            // 3) does not, as 18 > 16. Positions beyond the picture are not solid, so art cut off
            // by the border has a rim there.
            for (int dy = -kRimDepth; dy <= kRimDepth && !rim; ++dy)
                for (int dx = -kRimDepth; dx <= kRimDepth && !rim; ++dx)
                    rim = dx * dx + dy * dy <= kRimDepth * kRimDepth && !solid(x + dx, y + dy);
            if (!rim) continue;
            const Pixel& p = icon.At(x, y);
            // Undoes the premultiplication; solid() guarantees an alpha of at least 0.5, so the
            // division is well defined.
            const float luma = Luma({p.r / p.a, p.g / p.a, p.b / p.a});
            sum += std::abs(luma - Luma(PlateAt(plate, y, icon.height())));
            ++count;
        }
    }
    return count == 0 ? 0.0f : float(sum / count);
}

Image Outlined(const Image& icon, const Plate& plate, float width) {
    const Rgb deep = Mix(Mix(plate.top, plate.bottom, 0.5f), Rgb{}, 0.62f);
    Image out = icon.Grown(width, deep);
    out.Composite(icon, 0, 0);
    return out;
}

}  // namespace icons
