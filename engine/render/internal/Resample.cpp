/*
 * Resizes a block of ARGB pixels in two passes, first along rows and then along columns. For each
 * axis AxisTaps works out which source pixels feed an output pixel and with what weights, so the
 * passes are plain weighted sums. Between them the colours stay multiplied by alpha in floats, and
 * the division by alpha comes last, so rounding to bytes happens only once.
 */
#include "engine/render/internal/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {
namespace {

// Source taps of one output sample along an axis.
struct Taps {
    // Index of the first source pixel; the weights belong to it and the pixels that follow.
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int srcLen, int dstLen) {
    std::vector<Taps> out(static_cast<size_t>(dstLen));
    // Source pixels per output pixel; 1 or more takes the averaging branch, so an equal size
    // copies with single weights of 1.
    double scale = static_cast<double>(srcLen) / dstLen;
    for (int o = 0; o < dstLen; ++o) {
        Taps& t = out[static_cast<size_t>(o)];
        if (scale >= 1) {
            // The output pixel covers [o*scale, (o+1)*scale) of the source.
            double a = o * scale, b = (o + 1) * scale;
            // Takes in partly covered pixels at both ends, weighted by their overlap. From 5 to 2
            // pixels the scale is 2.5, and output 0 covers [0, 2.5) with weights 0.4, 0.4 and 0.2.
            // The limit at srcLen guards against b rounding past the end.
            int i0 = static_cast<int>(std::floor(a)), i1 = std::min(srcLen, static_cast<int>(std::ceil(b)));
            t.first = i0;
            for (int i = i0; i < i1; ++i)
                t.weights.push_back(
                    static_cast<float>((std::min<double>(b, i + 1) - std::max<double>(a, i)) / scale));
        } else {
            // Lines up pixel centres. From 2 to 4 pixels, output 1 maps to 0.25 and mixes source
            // pixels 0 and 1 with weights 0.75 and 0.25.
            double c = (o + 0.5) * scale - 0.5;
            int i0 = static_cast<int>(std::floor(c));
            float f = static_cast<float>(c - i0);
            int lo = std::clamp(i0, 0, srcLen - 1), hi = std::clamp(i0 + 1, 0, srcLen - 1);
            t.first = lo;
            // Past the first or last centre both neighbours clamp to the same pixel, so one tap of
            // full weight is enough. In the same 2 to 4 case, output 0 maps to -0.25 and takes
            // pixel 0 alone.
            if (hi == lo)
                t.weights = {1.0f};
            else
                t.weights = {1 - f, f};
        }
    }
    return out;
}

}  // namespace

// Writes dstWidth * dstHeight packed pixels, which dst must have room for. If either side is
// empty, dst is left untouched.
void Resample(const PixelView& src, uint32_t* dst, int dstWidth, int dstHeight) {
    if (src.width <= 0 || src.height <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
    auto xt = AxisTaps(src.width, dstWidth);
    auto yt = AxisTaps(src.height, dstHeight);

    // Horizontal pass into premultiplied floats, one row per source row.
    std::vector<float> mid(static_cast<size_t>(src.height) * dstWidth * 4);
    for (int y = 0; y < src.height; ++y) {
        // Rows step by the stride, not the width, so the block can be part of a larger image.
        const uint32_t* row = src.pixels + static_cast<size_t>(src.y + y) * src.stride + src.x;
        float* out = &mid[static_cast<size_t>(y) * dstWidth * 4];
        for (int o = 0; o < dstWidth; ++o) {
            const Taps& t = xt[static_cast<size_t>(o)];
            float a = 0, r = 0, g = 0, b = 0;
            for (size_t k = 0; k < t.weights.size(); ++k) {
                uint32_t p = row[t.first + static_cast<int>(k)];
                float w = t.weights[k];
                // Alpha stays on the 0 to 255 scale, and each colour is weighted by it. Averaging
                // opaque red with a transparent pixel gives a = 127.5 and r = 255 * 127.5, so
                // dividing later restores red 255 instead of darkening it.
                float pa = static_cast<float>(p >> 24) * w;
                a += pa;
                r += static_cast<float>((p >> 16) & 0xff) * pa;
                g += static_cast<float>((p >> 8) & 0xff) * pa;
                b += static_cast<float>(p & 0xff) * pa;
            }
            out[o * 4 + 0] = a;
            out[o * 4 + 1] = r;
            out[o * 4 + 2] = g;
            out[o * 4 + 3] = b;
        }
    }
    // Vertical pass, back to straight alpha.
    for (int o = 0; o < dstHeight; ++o) {
        const Taps& t = yt[static_cast<size_t>(o)];
        uint32_t* out = dst + static_cast<size_t>(o) * dstWidth;
        for (int x = 0; x < dstWidth; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const float* p =
                    &mid[(static_cast<size_t>(t.first + static_cast<int>(k)) * dstWidth + x) * 4];
                float w = t.weights[k];
                a += p[0] * w;
                r += p[1] * w;
                g += p[2] * w;
                b += p[3] * w;
            }
            // Dividing by a needs it above zero; a pixel with practically no alpha is written as
            // fully transparent.
            if (a <= 0.5f / 255.0f) {
                out[x] = 0;
                continue;
            }
            // Undoes the weighting by alpha, rounds to the nearest and clamps, since float error
            // could push a value just past 255.
            auto channel = [a](float v) {
                return static_cast<uint32_t>(std::clamp(v / a + 0.5f, 0.0f, 255.0f));
            };
            uint32_t alpha = static_cast<uint32_t>(std::clamp(a + 0.5f, 0.0f, 255.0f));
            out[x] = (alpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
        }
    }
}

}  // namespace engine::render
