#pragma once
// Layout, sizes, fixed colours and texts of the hint button and popup, the gift box, the tea break
// and the tutorial's overlay, in canvas units of the 1080 x 1920 reference. Colours that follow the
// theme are named by their table (BoardStyle). Every button is at least kMinTouchTarget (48 dp) both
// ways. Popups that show the bottom MREC (250 dp, up to 750 units on a phone) sit above it.

#include "engine/core/Math.h"

namespace content::HintStyle {

// The hint button on the header's HUD strip: a round Panel button with the bulb, a count badge, and
// a "FREE" badge in place of the bulb once the free hints are ready.
inline constexpr float kHintButtonSize = 144;
inline constexpr float kHintIconSize = 84;
inline constexpr float kCountBadgeSize = 72;
inline constexpr float kCountTextSize = 40;
inline constexpr engine::Vec2 kFreeBadgeSize{136, 68};
inline constexpr float kFreeBadgeTextSize = 38;
inline constexpr const char* kFreeBadge = "<b>FREE</b>";
// The seconds the waiting free hint's button rests between two shakes.
inline constexpr float kFreeHintShakeRest = 3;
inline constexpr engine::Color kBulb = engine::Color::Hex(0xffd54f);

// The hint popup: above the MREC, so its lowest button stays clear of the advert.
inline constexpr engine::Vec2 kHintPanelSize{880, 860};
inline constexpr float kHintPanelY = 330;
inline constexpr const char* kHintTitle = "<b>Hints</b>";
inline constexpr float kHintTitleSize = 72;
inline constexpr float kHintOwnedSize = 44;
inline constexpr engine::Vec2 kHintButtonWide{360, 144};
// Inside the tutorial's 350 x 150 opening over it, with a margin.
inline constexpr engine::Vec2 kUseButtonSize{330, 144};
inline constexpr const char* kUseHint = "<b>Use a hint</b>";
inline constexpr const char* kNoHint = "No hints left";
inline constexpr const char* kGetFree = "<b>Get free</b>";
inline constexpr const char* kWatchAd = "<b>Watch ad</b>";
inline constexpr float kOfferSize = 48;
inline constexpr float kOfferNoteSize = 42;
inline constexpr const char* kWatchNote = "for a short video";
inline constexpr float kTimerSize = 44;
inline constexpr float kCrossSize = 144;
inline constexpr float kCrossArt = 56;

// The gift box.
inline constexpr float kGiftSize = 420;
inline constexpr float kGiftY = 180;
inline constexpr engine::Color kGiftBody = engine::Color::Hex(0xe8463c);
inline constexpr engine::Color kGiftRibbon = engine::Color::Hex(0xffd54f);
inline constexpr const char* kOpenGift = "<b>Open</b>";
inline constexpr const char* kCollectGift = "<b>Collect</b>";
inline constexpr engine::Vec2 kGiftButtonSize{420, 144};
inline constexpr float kGiftButtonY = -400;
inline constexpr float kGiftRewardY = -200;
inline constexpr float kGiftRewardSize = 64;
inline constexpr float kUnboxSeconds = 1.1f;
inline constexpr float kGiftHandSize = 150;

// The tea break.
inline constexpr engine::Vec2 kTeaPanelSize{860, 560};
inline constexpr const char* kTeaTitle = "<b>Tea break!</b>";
inline constexpr float kTeaTitleSize = 72;
inline constexpr const char* kTeaLine = "A short ad, then a gift for you";
inline constexpr float kTeaLineSize = 44;
inline constexpr engine::Vec2 kTeaBarSize{640, 48};

// The tutorial: the instruction pill under the header, the merge bar in its place in step 5, the
// hands (the fingertip sits on the point the hand shows) and the highlight overlay.
// Clear of the hidden-elements button in the board's upper-left corner (24 margin + 36 inset + 144
// button + a 16 gap on each side of the 1080 reference); a long instruction takes two lines.
inline constexpr engine::Vec2 kInstructionSize{1080 - 2 * (24 + 36 + 144 + 16), 120};
inline constexpr float kInstructionBelowHeader = 40;
inline constexpr float kInstructionTextSize = 48;
inline constexpr float kInstructionMinSize = 36;
inline constexpr const char* kMergeBarTitle = "Merge 5 times";
inline constexpr engine::Vec2 kMergeBarSize{700, 56};
inline constexpr float kHandSize = 160;
inline constexpr engine::Color kTutorialDim = engine::Color::Hex(0x000000, 0.35f);
inline constexpr engine::Color kHighlightDim = engine::Color::Hex(0x0d0709, 0.72f);
// The two slots the tutorial's starting elements land on, from the board's centre: clear of the
// instruction and the merge bar even on the short board of a 3:4 screen.
inline constexpr engine::Vec2 kTutorialSlot{240, -40};

}  // namespace content::HintStyle
