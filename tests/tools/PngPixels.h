#pragma once
// A PNG read back as 8-bit RGBA, for probing the generated icons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools_test {

struct PngPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    static std::optional<PngPixels> Load(const std::string& path);
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
    // Distinct RGBA values among pixels that are not fully transparent.
    size_t DistinctVisibleColors() const;
};

}  // namespace tools_test
