#pragma once
// Layout and texts of the launch loading screen, in canvas units of the 1080 x 1920 reference (the
// canvas never falls below it on either axis). Colours follow the theme tables (BoardStyle roles).

#include "engine/core/Math.h"

namespace content::SplashStyle {

// Above the main scene (which shows through as the splash fades out), below the advert overlay,
// the scene-change cover and the consent form.
inline constexpr int kSortingOrder = 10000;

inline constexpr float kLogoSize = 360;
inline constexpr float kLogoY = 360;
inline constexpr const char* kLogoIcon = "Icons/5";  // Steam, the first discovery
inline constexpr const char* kTitle = "<b>Elements</b>";
inline constexpr float kTitleY = 60;
inline constexpr engine::Vec2 kTitleSize{960, 170};
inline constexpr float kTitleMinSize = 96, kTitleMaxSize = 140;
inline constexpr const char* kTagline = "Combine. Discover. Repeat.";
inline constexpr float kTaglineY = -70;
inline constexpr float kTaglineSize = 46;

// The bar: a rounded track with the fill inset, the icon riding the fill's end, the text under it.
inline constexpr float kBarY = -420;
inline constexpr engine::Vec2 kBarSize{840, 64};
inline constexpr float kFillInset = 12;
inline constexpr float kBarIconSize = 120;
inline constexpr const char* kBarIcon = "Icons/2";  // Fire
inline constexpr float kPercentY = -530;
inline constexpr engine::Vec2 kPercentSize{840, 80};
inline constexpr float kPercentTextSize = 46;

}  // namespace content::SplashStyle
