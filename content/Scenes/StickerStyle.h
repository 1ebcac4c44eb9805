#pragma once
// Sizes, colours and texts of the sticker book, the category picker and the final-element popup,
// in canvas units of the 1080 x 1920 reference. The theme-following colours are named by their
// table (BoardStyle); the fixed ones are here. Rows and stickers keep these sizes on every window
// shape: a wider screen shows more stickers per row, never larger ones.

#include "engine/core/Math.h"

namespace content::StickerStyle {

// The book's frame: a header with the title and the close cross; the space under it holds either
// pane. The bottom keeps the banner's strip free.
inline constexpr float kHeaderHeight = 220;
inline constexpr const char* kBookTitle = "<b>Sticker Book</b>";
inline constexpr float kTitleMinSize = 56;
inline constexpr float kTitleMaxSize = 80;
inline constexpr float kSideMargin = 40;

// The category pane: one row per category.
inline constexpr float kCategoryRowHeight = 170;
inline constexpr float kCategoryRowSpacing = 18;
inline constexpr float kCategoryIconSize = 112;
inline constexpr float kCategoryNameMinSize = 40;
inline constexpr float kCategoryNameMaxSize = 54;
inline constexpr float kProgressSize = 44;
inline constexpr float kProgressWidth = 190;

// The sticker pane: the category's icon and progress over rows of stickers. A sticker's hit
// rectangle is a touch target; its slot and picture sit inside it.
inline constexpr float kInfoHeight = 150;
inline constexpr float kInfoIconSize = 116;
inline constexpr float kInfoProgressSize = 60;
inline constexpr float kStickerHit = 144;
inline constexpr float kStickerSize = 128;
inline constexpr float kStickerIconInset = 10;
inline constexpr float kStickerSpacing = 14;
// Undiscovered stickers: the icon's shape (a white copy) multiplied by this colour, a dark silhouette.
inline constexpr engine::Color kSilhouette = engine::Color::Hex(0x1d2027);
// The sticker's back, seen on the flap while it peels in, and the picture showing through it.
inline constexpr engine::Color kPaper = engine::Color::Hex(0xf6f2ea);
inline constexpr engine::Color kPaperPicture = engine::Color::Hex(0xffffff, 0.28f);
inline constexpr float kSlotAlpha = 0.28f;
inline constexpr float kShineSeconds = 0.6f;

// The new-sticker popup.
inline constexpr engine::Vec2 kNewStickerPanel{800, 900};
inline constexpr const char* kNewStickerTitle = "<b>NEW STICKER!</b>";
inline constexpr float kNewStickerTitleSize = 64;
inline constexpr float kNewStickerIconSize = 400;
inline constexpr const char* kTapToAdd = "Tap to add it to your book";
inline constexpr float kTapToAddSize = 42;
inline constexpr float kFlyingIconSize = 300;

// The category picker: a panel at the top of the screen, clear of the MREC advert at the bottom.
inline constexpr const char* kPickerTitle = "<b>Categories</b>";
inline constexpr float kPickerTitleSize = 64;
inline constexpr float kPickerWidth = 960;
inline constexpr float kPickerTop = 120;
inline constexpr float kPickerHeaderHeight = 170;
inline constexpr float kSelectorHeight = 150;
inline constexpr float kSelectorSpacing = 10;
inline constexpr float kSelectorIconSize = 104;
inline constexpr float kCheckSize = 72;

// The HUD: the sticker-book button among the header's buttons, the category button beside the
// tray's search bar.
inline constexpr float kHudButtonSize = 144;
inline constexpr float kHudBookSlot = 1;  // from the right, in button widths plus gaps
inline constexpr float kHudGap = 44;
inline constexpr float kHudIconInset = 30;
inline constexpr float kBookPulseScale = 1.12f;  // the book icon's pulse, each way
inline constexpr float kBookPulseSeconds = 0.8f;
inline constexpr float kCategoryButtonWidth = 200;

// The final-element popup.
inline constexpr float kFinalDecorSize = 620;
inline constexpr float kFinalStarSize = 360;
inline constexpr engine::Color kFinalStar = engine::Color::Hex(0xffc93c);
inline constexpr const char* kFinalTitle = "<b>FINAL ELEMENT!</b>";
inline constexpr float kFinalTitleSize = 76;
inline constexpr const char* kFinalLine = "A new sticker for your collection";
inline constexpr float kFinalLineSize = 46;
inline constexpr const char* kTapToOpen = "Tap to open the sticker book";
inline constexpr float kTapToOpenSize = 42;

}  // namespace content::StickerStyle
