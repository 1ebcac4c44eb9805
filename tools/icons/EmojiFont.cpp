#include "icons/EmojiFont.h"

#include <SDL_ttf.h>

#include "common/ToolLog.h"
#include "icons/SdlLock.h"

namespace icons {
namespace {
// Noto Color Emoji's only strike; SDL_ttf picks the nearest fixed size to the one asked for.
constexpr int kStrikePixels = 109;
}  // namespace

EmojiFont::EmojiFont(const std::string& path) {
    font_ = TTF_OpenFont(path.c_str(), kStrikePixels);
    if (!font_)
        tools::Log("cannot open the emoji font {} ({}); emoji icons are drawn as badges", path,
                   TTF_GetError());
}

EmojiFont::~EmojiFont() {
    if (font_) TTF_CloseFont(font_);
}

std::optional<Image> EmojiFont::Render(uint32_t codePoint) const {
    std::optional<Image> image;
    {
        std::lock_guard lock(SdlMutex());
        if (!font_ || !TTF_GlyphIsProvided32(font_, codePoint)) return std::nullopt;
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codePoint, SDL_Color{255, 255, 255, 255});
        image = Image::FromSurface(surface);
        SDL_FreeSurface(surface);
    }
    if (!image || image->OpaqueBounds().Empty()) return std::nullopt;
    return image;
}

}  // namespace icons
