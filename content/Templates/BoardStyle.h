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
inline constexpr float kPieceGlowSize = 300;
inline constexpr engine::Color kGlow = engine::Color::Hex(0xffd54f, 0.9f);

// A card of the discovered list: tile and icon above the name.
inline constexpr engine::Vec2 kCardSize{156, 204};
inline constexpr float kCardNameSize = 25;
inline constexpr float kCardNameHeight = 62;

// The discovered list: pages of three rows, as many columns as fit (six on the reference screen).
inline constexpr engine::Vec2 kListCardSize{150, 196};
inline constexpr engine::Vec2 kListSpacing{12, 14};
inline constexpr int kListPaddingSide = 16;
inline constexpr int kListPaddingTopBottom = 18;
inline constexpr float kListHeight = 3 * 196 + 2 * 14 + 2 * 18;
inline constexpr float kFlickTime = 0.3f;

// The search bar: a round button that opens into a pill-shaped field.
inline constexpr float kSearchBarHeight = 110;
inline constexpr float kSearchIconInset = 26;
inline constexpr float kSearchTextSize = 42;
inline constexpr const char* kSearchPlaceholder = "Search elements";
inline constexpr int kSearchCharacterLimit = 24;

// The tray of discovered cards at the bottom of the screen: the search bar over the pages, the page
// dots under them.
inline constexpr float kTrayMargin = 24;
inline constexpr float kDotsHeight = 30;
inline constexpr float kTrayHeight = kListHeight + kSearchBarHeight + kDotsHeight + 3 * kTrayMargin;
inline constexpr engine::Color kTray = engine::Color::Hex(0x000000, 0.06f);

// The received-hints flyer.
inline constexpr engine::Vec2 kFlyerSize{420, 130};
inline constexpr float kFlyerTextSize = 50;
inline constexpr float kFlyerIconSize = 92;

// The drop-target ring and the preview icons.
inline constexpr float kBubbleSize = 230;
inline constexpr float kPreviewIconSize = 120;

}  // namespace content::BoardStyle
