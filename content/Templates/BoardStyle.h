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

// Everything the player taps is at least 48 dp: 144 units on the 1080-wide reference (360 dp wide).
// Art may stay smaller when its hit rectangle is this large.
inline constexpr float kMinTouchTarget = 144;

// A card of the discovered list: tile and icon above the name. The name is the word the player must
// read: at least 12 sp (36 units), two lines at most, in the condensed face so the longest single
// word of the catalogue ("Constellation") fits the card whole; shorter names grow up to 40.
inline constexpr engine::Vec2 kCardSize{240, 220};
inline constexpr const char* kCardNameFont = "Fonts/Name";
inline constexpr float kCardNameMinSize = 36;
inline constexpr float kCardNameMaxSize = 40;
inline constexpr float kCardNameHeight = 84;  // two lines at 36

// The discovered list: pages of three rows, as many columns as fit (four on the reference screen).
inline constexpr engine::Vec2 kListCardSize{240, 220};
inline constexpr engine::Vec2 kListSpacing{12, 14};
inline constexpr int kListPaddingSide = 16;
inline constexpr int kListPaddingTopBottom = 18;
inline constexpr float kListHeight = 3 * 220 + 2 * 14 + 2 * 18;
inline constexpr float kFlickTime = 0.3f;

// The search bar: a round button that opens into a pill-shaped field.
inline constexpr float kSearchBarHeight = 110;
// The round button's and the field's hit rectangles reach this far above and below the bar, into the
// tray's margins, so both are touch-target tall.
inline constexpr float kSearchHitOverhang = (kMinTouchTarget - kSearchBarHeight) / 2;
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
