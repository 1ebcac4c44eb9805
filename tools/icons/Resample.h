#pragma once
// Resizing with a Mitchell-Netravali filter (B = C = 1/3): sharp without visible ringing, for the
// emoji bitmaps' enlargement and any reduction. Works on premultiplied colour, so edges stay clean.

#include "icons/Image.h"

namespace icons {

Image Resize(const Image& src, int width, int height);
// A square transparent canvas of `canvasSize` with `art` scaled (keeping its aspect) to fit a centred
// box of `boxSize`.
Image FitCentered(const Image& art, int canvasSize, int boxSize);

}  // namespace icons
