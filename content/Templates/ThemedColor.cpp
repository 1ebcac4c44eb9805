/*
 * Adds a colour-mode component next to the widget, hands it the theme table loaded for the role
 * and applies it; the two public functions differ only in which component they pick.
 */
#include "content/Templates/ThemedColor.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/ColorMode/ColorModeForImage.h"
#include "game/Scripts/Runtime/ColorMode/ColorModeForText.h"
#include "game/Scripts/Runtime/DataAssets/ThemeDataSO.h"

namespace content {

using Tolvarin::Runtime::ColorMode::ColorModeForImage;
using Tolvarin::Runtime::ColorMode::ColorModeForText;
using Tolvarin::Runtime::DataAssets::ThemeDataSO;

// Outside a construction scope the applier wakes before its table is set, so it applies once more.
template <typename Applier, typename Widget>
void Theme(Widget* widget, const char* role) {
    // The applier lives on the widget's own object, so each call adds another one. Theme a widget
    // once.
    auto* applier = widget->sceneObject()->template AddComponent<Applier>();
    applier->themeDataSO = ThemeDataSO::Load(role);
    applier->Apply();
}

void ThemeImage(engine::Image* image, const char* role) {
    Theme<ColorModeForImage>(image, role);
}

void ThemeText(engine::Text* text, const char* role) {
    Theme<ColorModeForText>(text, role);
}

}  // namespace content
