/*
 * Creates, edits, scales and saves blocks of ARGB pixels held in memory. Files are decoded by
 * SDL_image, converted to the packed format and wrapped in a new texture; loading by name goes
 * through Resources instead. Each texture takes a fresh id on construction, so a scaled copy
 * counts as a separate texture.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/internal/Resample.h"
#include "engine/render/internal/SdlPixels.h"

namespace engine {
namespace {

// Atomic, so textures made on different threads still get different ids. Counting starts at 1, so
// 0 is not handed out.
uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

// Negative sizes become 0. The pixel count uses width_ and height_, which are declared before
// pixels_ and so are initialised first.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(NextId()),
      pixels_(static_cast<size_t>(width_) * height_, Pack(fill)) {}

Texture::Texture(int width, int height, std::vector<uint32_t> argb)
    : width_(std::max(0, width)), height_(std::max(0, height)), id_(NextId()), pixels_(std::move(argb)) {
    // Keeps the buffer in step with the size: a short one is padded with transparent zeros, a long
    // one is cut.
    pixels_.resize(static_cast<size_t>(width_) * height_);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Error("Texture: cannot decode '{}': {}", path, IMG_GetError());
        return nullptr;
    }
    auto pixels = render::ReadSurface(s);
    // The size has to be read before the surface is freed.
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (pixels.empty()) {
        Log::Error("Texture: cannot convert '{}'", path);
        return nullptr;
    }
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    RenderAssets::RegisterLoaders();
    return Resources::Load<Texture>(name);
}

// Clamps each channel and rounds to the nearest byte: 0.5 becomes 128, and opaque red packs to
// 0xffff0000.
uint32_t Texture::Pack(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

Color Texture::Unpack(uint32_t p) {
    return {((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, (p & 0xff) / 255.0f, (p >> 24) / 255.0f};
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return Unpack(pixels_[static_cast<size_t>(y) * width_ + x]);
}

// Writes outside the texture are ignored. The version stays as it was, so call Apply once the
// edits are done.
void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Pack(c);
}

std::shared_ptr<Texture> Texture::CopyScaled(int width, int height) const {
    // Starts out transparent and stays so when the source is empty.
    auto out = std::make_shared<Texture>(width, height);
    if (width_ > 0 && height_ > 0)
        render::Resample({pixels_.data(), width_, 0, 0, width_, height_}, out->pixels_.data(), out->width_,
                         out->height_);
    return out;
}

bool Texture::SavePNG(const std::string& path) const {
    SDL_Surface* s = render::WrapPixels(const_cast<uint32_t*>(pixels_.data()), width_, height_);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Texture: cannot write '{}': {}", path, SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
