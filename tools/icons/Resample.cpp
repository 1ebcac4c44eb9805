/*
 * Scales pictures in two one-dimensional passes, first across and then down, with weights worked
 * out once per output column and row. Taps turns the filter curve into those weights, Resize
 * applies them, and Clean brings the final pixels back into range. FitCentered picks the size,
 * calls Resize and places the result on a square canvas.
 */
#include "icons/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace icons {
namespace {

// The curve is 8/9 at 0, 1/18 at 1 and slightly negative between there and 2 (about -0.035 at
// 1.5). Those negative parts keep edges crisp but can push sums out of range, hence Clean.
double Mitchell(double x) {
    constexpr double B = 1.0 / 3.0, C = 1.0 / 3.0;
    x = std::abs(x);
    if (x < 1.0)
        return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6.0;
    if (x < 2.0)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x +
                (8 * B + 24 * C)) /
               6.0;
    return 0.0;
}

struct Tap {
    int index;
    float weight;
};

// For each output position along one axis, the source positions it reads and their weights. When
// shrinking, the filter widens so every source pixel contributes.
std::vector<std::vector<Tap>> Taps(int srcSize, int dstSize) {
    const double scale = double(dstSize) / double(srcSize);
    const double stretch = std::min(1.0, scale);
    // Halving a picture gives stretch 0.5 and a reach of 4 source pixels on each side; enlarging
    // keeps the reach at 2.
    const double support = 2.0 / stretch;
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(dstSize));
    for (int i = 0; i < dstSize; ++i) {
        // Maps pixel centres to pixel centres: when halving, output 0 sits at source position 0.5,
        // midway between pixels 0 and 1.
        const double center = (i + 0.5) / scale - 0.5;
        double total = 0.0;
        std::vector<Tap>& row = taps[size_t(i)];
        for (int j = int(std::ceil(center - support)); j <= int(std::floor(center + support)); ++j) {
            double w = Mitchell((j - center) * stretch);
            if (w == 0.0) continue;
            // Positions beyond the border read the nearest edge pixel, so one index may occur
            // several times in a row.
            row.push_back({std::clamp(j, 0, srcSize - 1), float(w)});
            total += w;
        }
        // Makes the weights sum to 1, so a flat area keeps its exact level wherever the centre
        // falls between pixels.
        for (Tap& t : row) t.weight = float(t.weight / total);
    }
    return taps;
}

// Alpha goes first because it is the upper limit for the colours: a premultiplied channel may not
// exceed its alpha.
Pixel Clean(Pixel p) {
    p.a = std::clamp(p.a, 0.0f, 1.0f);
    p.r = std::clamp(p.r, 0.0f, p.a);
    p.g = std::clamp(p.g, 0.0f, p.a);
    p.b = std::clamp(p.b, 0.0f, p.a);
    return p;
}

}  // namespace

// Both source sides must be above zero, which FitCentered checks. The intermediate picture stays
// unclamped so that overshoot from the first pass can still cancel in the second.
Image Resize(const Image& src, int width, int height) {
    const auto columns = Taps(src.width(), width);
    const auto rows = Taps(src.height(), height);
    Image wide(width, src.height());
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel sum;
            for (const Tap& t : columns[size_t(x)]) {
                const Pixel& p = src.At(t.index, y);
                sum = {sum.r + p.r * t.weight, sum.g + p.g * t.weight, sum.b + p.b * t.weight,
                       sum.a + p.a * t.weight};
            }
            wide.At(x, y) = sum;
        }
    }
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel sum;
            for (const Tap& t : rows[size_t(y)]) {
                const Pixel& p = wide.At(x, t.index);
                sum = {sum.r + p.r * t.weight, sum.g + p.g * t.weight, sum.b + p.b * t.weight,
                       sum.a + p.a * t.weight};
            }
            out.At(x, y) = Clean(sum);
        }
    }
    return out;
}

Image FitCentered(const Image& art, int canvasSize, int boxSize) {
    Image canvas(canvasSize, canvasSize);
    if (art.width() == 0 || art.height() == 0) return canvas;
    const double scale = std::min(double(boxSize) / art.width(), double(boxSize) / art.height());
    // Art of 136x128 in a box of 224 becomes 224x211, and on a canvas of 256 lands at (16, 22).
    // The minimum of 1 keeps very thin art from rounding to nothing.
    const int w = std::max(1, int(std::lround(art.width() * scale)));
    const int h = std::max(1, int(std::lround(art.height() * scale)));
    canvas.Composite(Resize(art, w, h), (canvasSize - w) / 2, (canvasSize - h) / 2);
    return canvas;
}

}  // namespace icons
