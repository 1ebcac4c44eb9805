/*
 * Opens one colour font and turns a code point sequence into an image when the font shapes it into
 * a single cell. The constructor measures one reference glyph, and DrawsLocked compares the width
 * of a shaped sequence with it. Draws and Render take the SDL lock before calling DrawsLocked, so
 * Render checks and draws under one lock.
 */
#include "icons/EmojiFont.h"

#include <SDL_ttf.h>

#include "common/ToolLog.h"
#include "icons/IconTable.h"
#include "icons/SdlLock.h"

namespace icons {
namespace {

// Noto Color Emoji's only strike; SDL_ttf picks the nearest fixed size to the one asked for.
constexpr int kStrikePixels = 109;
constexpr char32_t kReference = 0x1F600;  // any emoji: they all share one advance

// U+1F600 becomes the bytes F0 9F 98 80. Ranges are not checked here; ParseSequence refuses
// surrogates and values above 0x10FFFF.
std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

EmojiFont::EmojiFont(const std::string& path) {
    std::lock_guard lock(SdlMutex());
    font_ = TTF_OpenFont(path.c_str(), kStrikePixels);
    if (!font_) {
        tools::Log("cannot open the emoji font {} ({}); emoji icons are drawn as badges", path,
                   TTF_GetError());
        return;
    }
    // If the measurement fails the cell width stays 0, and DrawsLocked then refuses every
    // sequence.
    int advance = 0;
    if (TTF_GlyphMetrics32(font_, kReference, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        cellWidth_ = advance;
}

EmojiFont::~EmojiFont() {
    if (font_) TTF_CloseFont(font_);
}

bool EmojiFont::DrawsLocked(const std::u32string& sequence) const {
    if (!font_ || cellWidth_ <= 0 || sequence.empty()) return false;
    // Only variation selectors are exempt: a joiner (200D) must be in the font too.
    for (char32_t cp : sequence)
        if (!IsVariationSelector(cp) && !TTF_GlyphIsProvided32(font_, cp)) return false;
    int width = 0;
    if (TTF_SizeUTF8(font_, Utf8(sequence).c_str(), &width, nullptr) != 0) return false;
    // Anything under one and a half cells counts as one glyph: with a cell of 136, a width of 203
    // passes and 204 does not, while two glyphs side by side take about 272.
    return width * 2 < cellWidth_ * 3;
}

bool EmojiFont::Draws(const std::u32string& sequence) const {
    std::lock_guard lock(SdlMutex());
    return DrawsLocked(sequence);
}

std::optional<Image> EmojiFont::Render(const std::u32string& sequence) const {
    std::optional<Image> image;
    {
        std::lock_guard lock(SdlMutex());
        if (!DrawsLocked(sequence)) return std::nullopt;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font_, Utf8(sequence).c_str(), SDL_Color{255, 255, 255, 255});
        image = Image::FromSurface(surface);
        SDL_FreeSurface(surface);
    }
    // The image owns its pixels by now, so this scan need not hold up other threads.
    if (!image || image->OpaqueBounds().Empty()) return std::nullopt;
    return image;
}

}  // namespace icons
