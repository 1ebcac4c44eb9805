#pragma once
// Conversions between engine pixel blocks and SDL surfaces. Private to the render module.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::render {

// A surface over `pixels` (ARGB8888, not copied, not owned); free it with SDL_FreeSurface.
SDL_Surface* WrapPixels(uint32_t* pixels, int width, int height);
// The pixels of any surface as ARGB8888.
std::vector<uint32_t> ReadSurface(SDL_Surface* surface);

}  // namespace engine::render
