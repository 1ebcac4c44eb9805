#pragma once
// The UI demo's palette, shared by its builder and the tests that probe its pixels.

#include "engine/core/Math.h"

namespace content::UIDemoStyle {

constexpr engine::Color kBackground = engine::Color::Hex(0x17202e);
constexpr engine::Color kCard = engine::Color::Hex(0x25324a);
constexpr engine::Color kAccent = engine::Color::Hex(0x4f8cff);
constexpr engine::Color kTextLight = engine::Color::Hex(0xf2f5fa);
constexpr engine::Color kTextMuted = engine::Color::Hex(0xaab6c8);
constexpr engine::Color kHighlight = engine::Color::Hex(0xffd54f);  // the rich-text word in the label
constexpr engine::Color kToggleBox = engine::Color::Hex(0xe3e9f2);
constexpr engine::Color kCheck = engine::Color::Hex(0x2e9e5b);
constexpr engine::Color kTrack = engine::Color::Hex(0x34445f);
constexpr float kDimmedAlpha = 0.3f;

}  // namespace content::UIDemoStyle
