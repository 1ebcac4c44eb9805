#pragma once
// The widget demo's palette and sizes, shared by its builder and the tests that probe its pixels.

#include "engine/core/Math.h"

namespace content::WidgetDemoStyle {

constexpr engine::Color kBackground = engine::Color::Hex(0x17202e);
constexpr engine::Color kCard = engine::Color::Hex(0x25324a);
constexpr engine::Color kAccent = engine::Color::Hex(0x4f8cff);
constexpr engine::Color kTextLight = engine::Color::Hex(0xf2f5fa);
constexpr engine::Color kTextMuted = engine::Color::Hex(0xaab6c8);
constexpr engine::Color kTextDark = engine::Color::Hex(0x1b2433);
constexpr engine::Color kPlaceholder = engine::Color::Hex(0x8a94a6);
constexpr engine::Color kField = engine::Color::Hex(0xf2f5fa);
constexpr engine::Color kCellA = engine::Color::Hex(0x2f3e5c);
constexpr engine::Color kCellB = engine::Color::Hex(0x364867);
constexpr engine::Color kPatternA = engine::Color::Hex(0xffd54f);  // the masked picture's two colours
constexpr engine::Color kPatternB = engine::Color::Hex(0xff7043);

constexpr int kCellCount = 1000;
constexpr float kCellHeight = 110;
constexpr float kWindowSize = 270;    // the turning mask, canvas units: its diagonal fits the card
constexpr float kTurnPerSecond = 24;  // degrees

}  // namespace content::WidgetDemoStyle
