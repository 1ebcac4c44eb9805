#pragma once
// An RGBA picture in premultiplied float colour: compositing and resampling stay correct at soft edges
// (no dark fringes where transparent pixels meet coloured ones). Converts from SDL surfaces and saves
// as PNG through SDL2_image.

#include <optional>
#include <string>
#include <vector>

#include "icons/Color.h"

struct SDL_Surface;

namespace icons {

struct Pixel {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;  // premultiplied
};

struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
};

class Image {
  public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Pixel& At(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // Paints `color` at `opacity` (0..1) over one pixel.
    void Blend(int x, int y, Rgb color, float opacity);
    // Draws `src` over this picture with its top-left corner at (x, y), clipped to this picture.
    void Composite(const Image& src, int x, int y, float opacity = 1.0f);
    // The same shape in one colour (for shadows).
    Image Tinted(Rgb color, float opacity) const;
    // The shape grown by `radius` pixels on every side, in one colour (for outlines and gaps).
    Image Grown(float radius, Rgb color) const;
    // Removes this picture where `mask` is opaque (both the same size).
    void Erase(const Image& mask);
    // The smallest box holding every pixel more opaque than `threshold`.
    Bounds OpaqueBounds(float threshold = 0.02f) const;

    // Copies any SDL surface (converted to RGBA first); nullopt when the conversion fails. Call with
    // SdlMutex() held.
    static std::optional<Image> FromSurface(SDL_Surface* surface);
    // Writes an 8-bit RGBA PNG; false (with SDL's reason in `error`) on failure. Takes SdlMutex() itself.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

  private:
    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace icons
