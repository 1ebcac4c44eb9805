#pragma once
// Pixels in memory: 32-bit ARGB (0xAARRGGBB), straight alpha, row 0 at the top. Textures are loaded
// from image files by resource name ("Icons/15" finds Icons/15.png under the content roots), made in
// code, scaled into smaller copies and saved as PNG. A texture holds no GPU state; each renderer keeps
// its own copies at the sizes it draws them, keyed by id() and version().

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture {
  public:
    Texture(int width, int height, Color fill = Color::Clear());
    Texture(int width, int height, std::vector<uint32_t> argb);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes an image file (PNG, JPEG, ...); null with one error line when it cannot.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    // Through Resources by name; null when missing.
    static std::shared_ptr<Texture> Load(std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the run; never reused.
    uint64_t id() const { return id_; }
    // Changes whenever the pixels do (Apply), so renderers refresh their copies.
    uint32_t version() const { return version_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // Direct access for bulk writes; call Apply afterwards.
    std::vector<uint32_t>& mutablePixels() { return pixels_; }
    void Apply() { ++version_; }

    // A copy at another size: area-averaged when smaller (no aliasing), bilinear when larger.
    std::shared_ptr<Texture> CopyScaled(int width, int height) const;
    // Writes a PNG; false with one error line on failure.
    bool SavePNG(const std::string& path) const;

    static uint32_t Pack(Color c);
    static Color Unpack(uint32_t argb);

  private:
    int width_;
    int height_;
    uint64_t id_;
    uint32_t version_ = 1;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
