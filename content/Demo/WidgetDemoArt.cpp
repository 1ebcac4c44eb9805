/*
 * Works out each pixel from its angle and distance to the centre: the angle picks the wedge, the
 * distance decides the disc, and blending softens both.
 */
#include "content/Demo/WidgetDemoArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Demo/WidgetDemoStyle.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

using engine::Color;

std::shared_ptr<engine::Texture> Sunburst(int size, int wedges) {
    namespace style = WidgetDemoStyle;
    auto t = std::make_shared<engine::Texture>(size, size);
    const float c = static_cast<float>(size) * 0.5f, disc = c * 0.32f;
    const Color core = Color::Hex(0xfff3e0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            // atan2 gives -pi to pi, so angle runs from 0 to 1 round the circle. An even number of
            // wedges keeps the colours alternating where it wraps: with 16, wedges 15 and 0
            // differ.
            float angle = std::atan2(dy, dx) / (2 * engine::kPi) + 0.5f;
            // Wedges with a pixel of blending at their edges.
            float phase = angle * static_cast<float>(wedges);
            float edge = std::fabs(phase - std::floor(phase) - 0.5f) * 2;  // 0 mid-wedge .. 1 at edges
            float distance = std::sqrt(dx * dx + dy * dy);
            // At distance 100, mix climbs from 0 to 1 as edge goes from about 0.48 to 0.52.
            // Halving it below stops the blend at the average of both colours, so neighbouring
            // wedges meet without a jump.
            float mix = std::clamp((edge - 0.5f) * distance * 0.3f + 0.5f, 0.0f, 1.0f);
            bool odd = static_cast<int>(std::floor(phase)) % 2 != 0;
            Color wedge = engine::Lerp(odd ? style::kPatternA : style::kPatternB,
                                       odd ? style::kPatternB : style::kPatternA, mix * 0.5f);
            // The rim fades over one pixel: at size 256 the radius is 40.96, giving 1 up to 40.46
            // and 0 from 41.46.
            float inDisc = std::clamp(disc - distance + 0.5f, 0.0f, 1.0f);
            t->SetPixel(x, y, engine::Lerp(wedge, core, inDisc));
        }
    return t;
}

}  // namespace

void RegisterWidgetDemoArt() {
    engine::Resources::Put<engine::Sprite>("Demo/Sunburst",
                                           std::make_shared<engine::Sprite>(Sunburst(256, 16)));
}

}  // namespace content
