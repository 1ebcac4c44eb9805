/*
 * Decodes an image with SDL_image into tightly packed RGBA bytes and counts the colours in them.
 */
#include "tools/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <set>

namespace tools_test {

std::optional<PngPixels> PngPixels::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // RGBA32 means the byte order R, G, B, A on any machine, which At and Alpha rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PngPixels png;
    png.width = rgba->w;
    png.height = rgba->h;
    png.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    // Rows are copied one by one because SDL may pad them: pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&png.rgba[size_t(y) * size_t(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return png;
}

size_t PngPixels::DistinctVisibleColors() const {
    std::set<uint32_t> colors;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i + 3] == 0) continue;
        // Alpha is part of the key, so one colour at alpha 255 and at 128 counts twice.
        colors.insert(uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 |
                      rgba[i + 3]);
    }
    return colors.size();
}

}  // namespace tools_test
