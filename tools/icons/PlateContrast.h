#pragma once
// Whether an icon stands out from the card background ("plate") it is shown on. The measure is the
// mean difference in luma between the icon's rim (its opaque pixels near the edge of its silhouette)
// and the plate behind them: a white cloud on a pale blue plate scores low and would melt into it. An
// icon that scores too low gets an outline in a deep shade of its plate.

#include "icons/Color.h"
#include "icons/Image.h"

namespace icons {

// The plate's vertical gradient, as the card background draws it.
struct Plate {
    Rgb top, bottom;
};

// Luma (Rec. 709 weights on the stored, gamma-encoded channels), 0..1.
float Luma(Rgb c);
// 0 (the rim has the plate's lightness) to 1 (black on white).
float RimContrast(const Image& icon, const Plate& plate);
// The icon over an outline `width` pixels wide in a deep shade of the plate's colour.
Image Outlined(const Image& icon, const Plate& plate, float width);

}  // namespace icons
