#pragma once
// Resizing of ARGB pixel blocks for the texture copies: area averaging when shrinking, bilinear when
// growing, in premultiplied alpha so transparent pixels leave no dark fringe.

#include <cstdint>

namespace engine::render {

struct PixelView {
    const uint32_t* pixels;
    int stride;               // pixels per row
    int x, y, width, height;  // the block to read
};

void Resample(const PixelView& src, uint32_t* dst, int dstWidth, int dstHeight);

}  // namespace engine::render
