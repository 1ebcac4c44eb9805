#pragma once
// Layout, sizes and texts of the settings popup and its HUD button, in canvas units of the 1080 x
// 1920 reference. Colours that follow the theme are named by their table (BoardStyle).

#include "engine/core/Math.h"

namespace content::SettingsStyle {

inline constexpr engine::Vec2 kPanelSize{900, 1140};
inline constexpr float kPanelPadding = 60;
inline constexpr const char* kTitle = "<b>Settings</b>";
inline constexpr float kTitleSize = 64;
inline constexpr float kTitleHeight = 170;
inline constexpr float kRowHeight = 150;
inline constexpr float kLabelSize = 48;

// A switch: the hit rectangle, the track inside it and the handle, laid out at its on position.
inline constexpr engine::Vec2 kSwitchSize{220, 144};
inline constexpr engine::Vec2 kTrackSize{180, 92};
inline constexpr float kHandleSize = 76;
inline constexpr float kHandleOnX = 44;
inline constexpr float kHandleOffLookSize = 34;
inline constexpr float kSwitchSeconds = 0.3f;

// The theme drop-down and the sort toggles.
inline constexpr engine::Vec2 kDropdownSize{340, 144};
inline constexpr float kOptionHeight = 130;
inline constexpr engine::Vec2 kSortToggleSize{270, 144};
inline constexpr float kSortToggleGap = 16;
inline constexpr const char* kSortDiscovery = "Discovery";
inline constexpr const char* kSortAlphabet = "A-Z";

// The HUD button: a round plate with a gear, at the right end of the header's button strip.
inline constexpr float kHudButtonSize = 144;
inline constexpr float kGearInset = 30;

}  // namespace content::SettingsStyle
