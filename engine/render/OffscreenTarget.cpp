/*
 * Owns an SDL surface, the software renderer that draws into it and the Renderer on top, made
 * together by Create and dropped together by Release. Resize to another size rebuilds all three,
 * so a reference from renderer() does not outlive it. Reads flush SDL's pending drawing first and
 * return opaque pixels.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/SdlPixels.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    Create();
}

OffscreenTarget::~OffscreenTarget() {
    Release();
}

void OffscreenTarget::Create() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) {
        Log::Error("OffscreenTarget: cannot make a {}x{} software renderer: {}", width_, height_,
                   SDL_GetError());
        // Frees the surface when only the renderer failed, and leaves valid() false.
        Release();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
}

void OffscreenTarget::Release() {
    // Released in reverse order of creation, since the Renderer was built on sdl_ and sdl_ draws
    // into surface_.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared pointers let Release run again, as the destructor does after a failed Create,
    // without freeing twice.
    sdl_ = nullptr;
    surface_ = nullptr;
}

void OffscreenTarget::Resize(int width, int height) {
    // The same size is skipped only while valid, so repeating the call after a failure tries
    // again.
    if (width == width_ && height == height_ && valid()) return;
    Release();
    width_ = width;
    height_ = height;
    Create();
}

Color OffscreenTarget::ReadPixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    SDL_RenderFlush(sdl_);
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                        y * surface_->pitch);
    // The top byte is alpha, so 0x00102030 is read as 0xff102030.
    return Texture::Unpack(row[x] | 0xff000000u);
}

std::shared_ptr<Texture> OffscreenTarget::Capture() {
    if (!surface_) return nullptr;
    SDL_RenderFlush(sdl_);
    auto pixels = render::ReadSurface(surface_);
    for (auto& p : pixels) p |= 0xff000000u;
    return std::make_shared<Texture>(width_, height_, std::move(pixels));
}

}  // namespace engine
