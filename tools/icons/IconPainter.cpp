#include "icons/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "icons/PlateContrast.h"
#include "icons/Resample.h"

namespace icons {
namespace {

// Fractions of the icon square. Emoji are fitted by their art, not their cell, so a small glyph (a
// triangle, a standing person) is drawn as large as a full one.
constexpr float kMainBox = 208.0f / 256.0f;         // an emoji alone
constexpr float kMainWithCorner = 190.0f / 256.0f;  // the main emoji beside a corner one, nudged up-left
constexpr float kMainNudge = 12.0f / 256.0f;
constexpr float kCornerBox = 112.0f / 256.0f;
constexpr float kCornerInset = 4.0f / 256.0f;  // from the right and bottom edges
constexpr float kCornerGap = 8.0f / 256.0f;    // cut out of the main emoji around the corner one

// The glyph's art without the empty margin of its cell, in a square so it keeps its aspect.
Image Cropped(const Image& cell) {
    const Bounds b = cell.OpaqueBounds();
    const int side = std::max(b.right - b.left, b.bottom - b.top);
    Image out(side, side);
    Image art(b.right - b.left, b.bottom - b.top);
    art.Composite(cell, -b.left, -b.top);
    out.Composite(art, (side - art.width()) / 2, (side - art.height()) / 2);
    return out;
}

Image Placed(const Image& art, int canvas, float box, float centreX, float centreY) {
    const double scale = std::min(double(box) / art.width(), double(box) / art.height());
    const int w = std::max(1, int(std::lround(art.width() * scale)));
    const int h = std::max(1, int(std::lround(art.height() * scale)));
    Image out(canvas, canvas);
    out.Composite(Resize(art, w, h), int(std::lround(centreX - w * 0.5f)),
                  int(std::lround(centreY - h * 0.5f)));
    return out;
}

}  // namespace

Image Recoloured(const Image& art, Rgb tint) {
    double weighted = 0.0, total = 0.0;
    auto straight = [](const Pixel& p) { return Rgb{p.r / p.a, p.g / p.a, p.b / p.a}; };
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const Pixel& p = art.At(x, y);
            if (p.a <= 0.0f) continue;
            weighted += Luma(straight(p)) * p.a;
            total += p.a;
        }
    }
    const float mean = total > 0.0 ? float(weighted / total) : 0.5f;
    Image out(art.width(), art.height());
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const Pixel& p = art.At(x, y);
            if (p.a <= 0.0f) continue;
            const float shift = Luma(straight(p)) - mean;
            auto channel = [&](float c) { return std::clamp(c + shift, 0.0f, 1.0f) * p.a; };
            out.At(x, y) = {channel(tint.r), channel(tint.g), channel(tint.b), p.a};
        }
    }
    return out;
}

std::optional<Image> IconPainter::Paint(const IconArt& art) const {
    auto main = emoji_.Render(art.emoji);
    if (!main) return std::nullopt;
    main = Cropped(*main);
    if (art.tint) main = Recoloured(*main, *art.tint);
    const float size = float(size_);
    if (art.corner.empty()) return Placed(*main, size_, size * kMainBox, size * 0.5f, size * 0.5f);

    auto corner = emoji_.Render(art.corner);
    if (!corner) return std::nullopt;
    const float centre = size * 0.5f - size * kMainNudge;
    Image out = Placed(*main, size_, size * kMainWithCorner, centre, centre);
    const float cornerCentre = size * (1.0f - kCornerInset - kCornerBox * 0.5f);
    Image small = Placed(Cropped(*corner), size_, size * kCornerBox, cornerCentre, cornerCentre);
    out.Erase(small.Grown(size * kCornerGap, Rgb{}));
    out.Composite(small, 0, 0);
    return out;
}

}  // namespace icons
