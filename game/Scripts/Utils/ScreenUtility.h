#pragma once
// Density-independent units: one unit is one pixel of a 160 dpi screen, the scale adverts and
// layouts are specified in.

#include "engine/core/Math.h"

namespace Game::Utilities {

class ScreenUtility {
  public:
    static engine::Vec2 ScreenToDPI(engine::Vec2 screenPos);
    static float ScreenToDPI(float p);
    static float DPIToScreen(float p);
    static engine::Vec2 DPIToScreen(engine::Vec2 p);
    // The banner's size in density-independent units: the screen's width, and the height of the
    // standard banner shape (320 x 50 on a phone, 728 x 90 on a tablet) at that width.
    static engine::Vec2 GetBannerSize();
    // The screen's height / width (above 1 in portrait).
    static float HeightOverWidth();

    static constexpr float kBaseDpi = 160;
};

}  // namespace Game::Utilities
