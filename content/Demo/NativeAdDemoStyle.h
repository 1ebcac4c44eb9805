#pragma once
// The native advert demo's layout and texts, in canvas units of the 1080 x 1920 reference, shared by
// its builder and the test that probes its pixels. Colours come from the theme tables.

#include "engine/core/Math.h"

namespace content::NativeAdDemoStyle {

inline constexpr engine::Vec2 kCardSize{960, 540};
inline constexpr engine::Vec2 kCardPosition{0, 50};
inline constexpr float kPadding = 40;
inline constexpr engine::Vec2 kIconSize{220, 220};
inline constexpr engine::Vec2 kAdChoicesSize{72, 72};
inline constexpr float kAdChoicesInset = 24;
inline constexpr float kTextLeft = kPadding + 220 + 32;  // right of the icon
inline constexpr float kTextWidth = kCardSize.x - kTextLeft - 2 * kAdChoicesInset - kAdChoicesSize.x;
inline constexpr engine::Vec2 kBadgeSize{84, 52};
inline constexpr engine::Vec2 kCallToActionSize{880, 150};

inline constexpr const char* kTitle = "Native advert";
inline constexpr const char* kSubtitle =
    "The app lays the advert out itself, from the network's texts and pictures.";
inline constexpr const char* kBadge = "Ad";
inline constexpr const char* kLoading = "Loading the advert...";
inline constexpr const char* kShown = "Advert shown. Tap it to follow it.";
inline constexpr const char* kFailed = "No advert this time: ";
inline constexpr const char* kNoImpression = "Impression: not yet";
inline constexpr const char* kImpression = "Impression: recorded";
inline constexpr const char* kNoClick = "Clicks: none";

}  // namespace content::NativeAdDemoStyle
