#pragma once
// Layout, sizes and texts of the main scene, in canvas units. The canvas never falls below the
// 1080 x 1920 reference on either axis (it follows the width on screens taller than 16:9, the height
// on wider ones), and the camera shows the same world width on every screen, 14 x 9 / 19.5 units:
// 1 world unit is about 167 canvas units from 9:16 to 9:21, so a board piece (170 units) is about one
// world unit across and the board's 0.5 drop reach is about half a piece. Colours that
// follow the theme are named by their table (BoardStyle); the others are fixed here.

#include "engine/core/Math.h"

namespace content::MainSceneStyle {

// The camera and canvas.
// The camera's authored size, a 16:9 landscape half-height: the camera sizing makes it 7 on a 9:19.5
// phone (14 units top to bottom) and keeps that world width on every other shape.
inline constexpr float kCameraSize = 7 * (9 / 19.5f) / (16 / 9.0f);
inline constexpr engine::Vec2 kReference{1080, 1920};
inline constexpr float kMatchWidthOrHeight = 0;  // follow the width; the screen's shape decides it
// The event system begins a UI drag at this share of the board's drag start, so the list has
// decided whether it scrolls before the board's first drag step.
inline constexpr float kDragThresholdShare = 0.8f;

// Margins of the screen's parts.
inline constexpr float kMargin = 24;
inline constexpr float kHeaderHeight = 250;
// Kept free under the tray for the banner advert: 50 dp on a phone 360 dp wide (more than the banner
// needs on screens wider in dp).
inline constexpr float kBannerStripHeight = 150;

// The header: title, discovery count, and room on the right for the HUD buttons.
inline constexpr const char* kTitle = "<b>Elements</b>";
inline constexpr float kTitleSize = 80;
inline constexpr float kCounterSize = 38;
inline constexpr engine::Vec2 kHudButtonsSize{520, 144};

// The board: a soft panel behind the pieces, a line of help while it is empty, the clear button.
inline constexpr float kBoardSurfaceAlpha = 0.7f;
inline constexpr float kBoardFrameAlpha = 0.14f;
inline constexpr const char* kEmptyBoardHint = "Drag two elements here\nand drop one on the other";
inline constexpr float kEmptyBoardHintSize = 42;
inline constexpr float kClearButtonSize = 144;
inline constexpr float kClearIconInset = 30;

// The reveal popup.
inline constexpr engine::Color kDim = engine::Color::Hex(0x0d0709, 0.72f);
inline constexpr engine::Vec2 kRevealBodySize{900, 1700};
inline constexpr float kRevealCardSize = 440;
inline constexpr float kRevealCardY = 430;
inline constexpr float kRaysSize = 1100;
inline constexpr engine::Color kRays = engine::Color::Hex(0xffd36b, 0.55f);
inline constexpr engine::Vec2 kSheetSize{880, 740};
inline constexpr float kSheetY = -70;
inline constexpr const char* kRevealTitle = "<b>NEW ELEMENT</b>";
inline constexpr float kRevealTitleSize = 44;
inline constexpr float kRevealNameSize = 104;  // at most; long names shrink to fit the sheet
inline constexpr float kRevealNameMinSize = 56;
inline constexpr const char* kTitleFont = "Fonts/Title";  // a bold face for names
inline constexpr float kRevealDescriptionSize = 46;
inline constexpr const char* kTapToContinue = "Tap anywhere to continue";
inline constexpr float kTapToContinueSize = 40;
inline constexpr engine::Color kOnDim = engine::Color::Hex(0xffffff, 0.9f);
inline constexpr float kStampSize = 190;
inline constexpr float kStampTextSize = 64;
inline constexpr engine::Color kStamp = engine::Color::Hex(0xe8463c);
inline constexpr float kHandSize = 120;
inline constexpr float kHandX = 340;  // the sheet's lower right corner, under the texts
inline constexpr float kHandFromSheetBottom = 90;
inline constexpr engine::Color kConfetti[] = {engine::Color::Hex(0xffc93c), engine::Color::Hex(0xff6b6b),
                                              engine::Color::Hex(0x4dabf7), engine::Color::Hex(0x63e6be)};
// The reveal's timing: the typewriter's whole text, and the show animation's moments.
inline constexpr float kTypeSeconds = 0.5f;
inline constexpr float kShowSeconds = 1.0f;
inline constexpr float kSpeakAt = 0.35f;
inline constexpr float kStampAt = 0.6f;
inline constexpr float kHandAt = 0.9f;

// The info popup.
inline constexpr engine::Vec2 kInfoPanelSize{860, 1030};
inline constexpr float kInfoIconSize = 300;
inline constexpr float kInfoNameSize = 76;  // at most; long names shrink to fit the panel
inline constexpr float kInfoNameMinSize = 48;
inline constexpr float kInfoLineSize = 38;
inline constexpr float kInfoDescriptionSize = 42;
inline constexpr engine::Vec2 kInfoCloseSize{380, 144};
inline constexpr const char* kInfoClose = "<b>Got it</b>";
inline constexpr float kInfoCloseTextSize = 44;
inline constexpr float kInfoCrossSize = 144;  // the hit rectangle; the cross inside it stays small
inline constexpr float kInfoCrossArt = 56;

}  // namespace content::MainSceneStyle
