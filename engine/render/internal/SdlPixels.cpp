/*
 * Moves 32-bit ARGB pixel blocks to and from SDL surfaces, wrapping a block in place or copying a
 * surface out.
 */
#include "engine/render/internal/SdlPixels.h"

#include <cstring>

namespace engine::render {

// The surface points into the caller's block, so the block must outlive it.
SDL_Surface* WrapPixels(uint32_t* pixels, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
}

std::vector<uint32_t> ReadSurface(SDL_Surface* surface) {
    std::vector<uint32_t> out;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion returns an empty vector.
    if (!argb) return out;
    out.resize(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    // Rows are copied singly because pitch may include padding.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * argb->w],
                    static_cast<uint8_t*>(argb->pixels) + y * argb->pitch, static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    // Frees only the converted copy, never the caller's surface.
    if (argb != surface) SDL_FreeSurface(argb);
    return out;
}

}  // namespace engine::render
