/*
 * Keeps a picture as premultiplied float pixels and draws, masks and measures on them. FromSurface
 * multiplies colour by alpha on the way in and SavePng divides it out again on the way to bytes;
 * the operations in between depend on that form. FromSurface takes no lock, and the font code
 * calls it with the SDL lock held, while SavePng takes the lock itself and must not be called with
 * it held.
 */
#include "icons/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "icons/SdlLock.h"

namespace icons {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

// Lays a straight colour over the pixel, so the colour is multiplied by its opacity here. White at
// 0.5 on a clear pixel gives alpha 0.5, and the same again gives 0.75.
void Image::Blend(int x, int y, Rgb color, float opacity) {
    if (opacity <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Pixel& p = At(x, y);
    const float keep = 1.0f - opacity;
    p = {color.r * opacity + p.r * keep, color.g * opacity + p.g * keep, color.b * opacity + p.b * keep,
         opacity + p.a * keep};
}

void Image::Composite(const Image& src, int x, int y, float opacity) {
    // Starting at -y skips the source rows above the canvas: with y = -3 the first row read is 3.
    // Columns work the same way.
    for (int sy = std::max(0, -y); sy < src.height_ && sy + y < height_; ++sy) {
        for (int sx = std::max(0, -x); sx < src.width_ && sx + x < width_; ++sx) {
            const Pixel& s = src.At(sx, sy);
            Pixel& d = At(sx + x, sy + y);
            // Source colours already contain their alpha, so they are scaled by `opacity` alone.
            const float keep = 1.0f - s.a * opacity;
            d = {s.r * opacity + d.r * keep, s.g * opacity + d.g * keep, s.b * opacity + d.b * keep,
                 s.a * opacity + d.a * keep};
        }
    }
}

// Keeps only the shape: the source's own colours are dropped and its alpha scaled, which is what a
// shadow needs.
Image Image::Tinted(Rgb color, float opacity) const {
    Image out(width_, height_);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        float a = pixels_[i].a * opacity;
        out.pixels_[i] = {color.r * a, color.g * a, color.b * a, a};
    }
    return out;
}

Image Image::Grown(float radius, Rgb color) const {
    // Each pixel takes the most opaque source pixel within the radius, weighted by how much of that
    // pixel the disc covers, so the grown edge stays anti-aliased.
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disc;
    // With radius 3.5 an offset of (0, 3) weighs 1, (2, 3) about 0.39 and (0, 4) nothing. The
    // extra pixel of reach leaves room for the soft edge.
    const int reach = int(std::ceil(radius)) + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (float w = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f); w > 0)
                disc.push_back({dx, dy, w});
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float a = 0.0f;
            for (const Offset& o : disc) {
                const int sx = x + o.dx, sy = y + o.dy;
                // Neighbours outside the picture count as clear.
                if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                a = std::max(a, At(sx, sy).a * o.weight);
                // No pixel can be more than opaque, so the rest of the disc need not be searched.
                if (a >= 1.0f) break;
            }
            out.At(x, y) = {color.r * a, color.g * a, color.b * a, a};
        }
    }
    return out;
}

void Image::Erase(const Image& mask) {
    // Pixels are paired by index, so the mask needs the same width to line up; the second bound
    // only stops the loop from running past a smaller one. The mask's colour plays no part.
    for (size_t i = 0; i < pixels_.size() && i < mask.pixels_.size(); ++i) {
        const float keep = 1.0f - mask.pixels_[i].a;
        Pixel& p = pixels_[i];
        p = {p.r * keep, p.g * keep, p.b * keep, p.a * keep};
    }
}

Bounds Image::OpaqueBounds(float threshold) const {
    // Starts inside out so that the first visible pixel sets all four sides. Right and bottom are
    // exclusive: a lone pixel at (3, 4) gives 3, 4, 4, 5. With nothing above the threshold the box
    // stays inside out, so callers test Empty() before using its size.
    Bounds b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a <= threshold) continue;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x + 1);
            b.bottom = std::max(b.bottom, y + 1);
        }
    }
    return b;
}

std::optional<Image> Image::FromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform. The converted copy is
    // freed here; the surface passed in stays the caller's to free.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes per pixel times the
        // width.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* px = row + 4 * x;
            float a = px[3] / 255.0f;
            image.At(x, y) = {px[0] / 255.0f * a, px[1] / 255.0f * a, px[2] / 255.0f * a, a};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        uint8_t a = byte(p.a);
        // Fully transparent pixels are written as transparent black, so equal art gives equal files.
        float unpremultiply = a == 0 ? 0.0f : 1.0f / p.a;
        // A stored red of 0.25 at alpha 0.5 is a straight 0.5 and is written as 128.
        rgba[i * 4 + 0] = byte(p.r * unpremultiply);
        rgba[i * 4 + 1] = byte(p.g * unpremultiply);
        rgba[i * 4 + 2] = byte(p.b * unpremultiply);
        rgba[i * 4 + 3] = a;
    }
    // IMG_SavePNG is not thread-safe (it re-runs IMG_Init, which writes shared state), so only the
    // conversion above runs in parallel.
    std::lock_guard lock(SdlMutex());
    // The surface borrows the memory of `rgba` without copying it, so the vector must outlive it.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32, width_ * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    bool ok = out && IMG_SavePNG(out, path.c_str()) == 0;
    if (!ok && error) *error = SDL_GetError();
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace icons
