#pragma once
// The settings popup and the HUD button that opens it: four switches (music, sound, vibration, dark
// mode), the theme colour drop-down and the sort-order toggles, each writing through the service that
// owns the setting.

namespace engine {
class RectTransform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class SettingUIHandler;
}

namespace content {

// "SettingUIHandler", hidden, under `canvas` (the UI root, which counts it as a modal popup), and
// "SettingButton" at the right end of the header's "HudButtons" strip.
Tolvarin::Runtime::UI::UIHandlers::SettingUIHandler* BuildSettings(engine::RectTransform* canvas);

}  // namespace content
