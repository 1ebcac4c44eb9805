#pragma once
// Sizes, colours and texts of the board UI's templates, in canvas units of the 1080 x 1920 reference
// screen. Colours that follow the light and dark theme are named by their theme table ("Panel",
// "PrimaryText"...: Resources/ThemeDataSO.json); the rest are fixed here.

#include "engine/core/Math.h"

namespace content::BoardStyle {

// Theme tables.
inline constexpr const char* kBackgroundRole = "Background";
inline constexpr const char* kPanelRole = "Panel";
inline constexpr const char* kPrimaryTextRole = "PrimaryText";
inline constexpr const char* kSecondaryTextRole = "SecondaryText";
inline constexpr const char* kAccentRole = "Accent";
inline constexpr const char* kAccentTextRole = "AccentText";

// A board piece: the element's tile with its icon, a glow behind it while highlighted.
inline constexpr engine::Vec2 kPieceSize{170, 170};
inline constexpr float kPieceIconInset = 0.14f;  // of the tile, each side
inline constexpr float kPieceGlowSize = 290;
inline constexpr engine::Color kGlow = engine::Color::Hex(0xffd54f, 0.9f);

// A card of the discovered list: tile and icon above the name.
inline constexpr engine::Vec2 kCardSize{156, 204};
inline constexpr float kCardNameSize = 25;
inline constexpr float kCardNameHeight = 62;

// The drop-target ring and the preview icons.
inline constexpr float kBubbleSize = 230;
inline constexpr float kPreviewIconSize = 120;

}  // namespace content::BoardStyle
