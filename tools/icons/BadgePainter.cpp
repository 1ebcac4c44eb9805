/*
 * Paints a badge as two anti-aliased discs, a dark rim and a graded face, and lays white initials
 * with a faint shadow over them. Paint fills the discs without a lock, then asks RenderText for
 * the type, a second time if the first came out too large. RenderText takes the SDL lock and gets
 * its font from FontAt, which keeps one open font per point size. Threads that paint share that
 * cache and the failure flag, so both are used under the lock. Without usable text the bare disc
 * is returned.
 */
#include "icons/BadgePainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "common/ToolLog.h"
#include "icons/SdlLock.h"
#include "icons/Shapes.h"

namespace icons {
namespace {

constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kBlack{0.0f, 0.0f, 0.0f};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
int CodePoints(const std::string& utf8) {
    return int(std::count_if(utf8.begin(), utf8.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

BadgePainter::BadgePainter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

BadgePainter::~BadgePainter() {
    for (auto& [points, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* BadgePainter::FontAt(int points) {
    // One failed open rules out all sizes, which also keeps the log to a single line.
    if (fontFailed_) return nullptr;
    auto it = fonts_.find(points);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), points);
    if (!font) {
        tools::Log("cannot open the badge font {} ({}); badges are drawn without text", fontPath_,
                   TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    fonts_[points] = font;
    return font;
}

std::optional<Image> BadgePainter::RenderText(const std::string& text, int points) {
    std::lock_guard lock(SdlMutex());
    TTF_Font* font = FontAt(points);
    if (!font || text.empty()) return std::nullopt;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    auto image = Image::FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

Image BadgePainter::Paint(const Badge& badge, int size) {
    Image out(size, size);
    const float centre = size * 0.5f;
    const float radius = size * 0.44f;
    const float rim = std::max(2.0f, size / 64.0f);
    const Rgb rimColor = Mix(badge.color, kBlack, 0.22f);
    const Rgb top = Mix(badge.color, kWhite, 0.18f);
    const Rgb bottom = Mix(badge.color, kBlack, 0.1f);
    for (int y = 0; y < size; ++y) {
        // The gradient spans the disc, not the tile: at size 256 it runs from y 15.36 to 240.64.
        const float t = std::clamp((y + 0.5f - (centre - radius)) / (2.0f * radius), 0.0f, 1.0f);
        const Rgb fill = Mix(top, bottom, t);
        for (int x = 0; x < size; ++x) {
            out.Blend(x, y, rimColor, Coverage(CircleDistance(x + 0.5f, y + 0.5f, centre, centre, radius)));
            out.Blend(x, y, fill, Coverage(CircleDistance(x + 0.5f, y + 0.5f, centre, centre, radius - rim)));
        }
    }

    // Type sized by the number of letters, then shrunk if its ink would crowd the disc.
    const int letters = std::max(1, CodePoints(badge.text));
    int points = int(size * (letters == 1 ? 0.5f : letters == 2 ? 0.4f : 0.3f));
    auto text = RenderText(badge.text, points);
    if (!text) return out;
    Bounds ink = text->OpaqueBounds();
    if (ink.Empty()) return out;
    // At size 256 two letters start at 102 points; ink 180 wide and 75 high gives a fit of 143.36
    // / 180, about 0.8, so the text is drawn again at 81 points.
    const float fit =
        std::min(size * 0.56f / float(ink.right - ink.left), size * 0.46f / float(ink.bottom - ink.top));
    if (fit < 1.0f) {
        text = RenderText(badge.text, std::max(8, int(points * fit)));
        // The second rendering has its own bounds, so the ink is measured again before centring.
        if (!text || (ink = text->OpaqueBounds()).Empty()) return out;
    }
    // Centre the ink, not the line box: capitals and digits would otherwise sit high.
    const int x = int(std::lround(centre - (ink.left + ink.right) * 0.5f));
    const int y = int(std::lround(centre - (ink.top + ink.bottom) * 0.5f));
    // The shadow goes down first, 3 pixels lower at size 256, so the white type covers most of it.
    out.Composite(text->Tinted(kBlack, 0.22f), x, y + std::max(1, size / 85));
    out.Composite(*text, x, y);
    return out;
}

}  // namespace icons
