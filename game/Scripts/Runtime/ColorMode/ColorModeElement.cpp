/*
 * Looks up a widget's colour by theme and then by mode, and hands it to the subclass's ApplyColor
 * on enable and at each OnUpdate.
 */
#include "game/Scripts/Runtime/ColorMode/ColorModeElement.h"

#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"

namespace Tolvarin::Runtime::ColorMode {

using DataAssets::ColorModeManagerSO;

void ColorModeElement::OnEnable() {
    Apply();
    update_ = ColorModeManagerSO::Instance().OnUpdate.Subscribe([this] { Apply(); });
}

void ColorModeElement::OnDisable() {
    // The handler captures this object, so it must not stay subscribed while disabled.
    update_.Reset();
}

void ColorModeElement::Apply() {
    if (!themeDataSO) return;
    const ColorModeManagerSO& modes = ColorModeManagerSO::Instance();
    const DataAssets::ThemeDataSO::Data* data = themeDataSO->GetDataByTheme(modes.ThemeColor());
    if (!data || !data->colorModeSO) return;
    ApplyColor(data->colorModeSO->GetColorByMode(modes.ColorModeEnum()));
}

}  // namespace Tolvarin::Runtime::ColorMode
