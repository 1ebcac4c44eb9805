/*
 * Holds the current colour mode and theme, loads both from the save store on first use, and saves
 * each change before raising OnUpdate. That event carries no value, so listeners read the new
 * state back from here.
 */
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"

namespace Tolvarin::Runtime::DataAssets {
namespace {

// The saved value when it names one of E's values; otherwise the default, with one warning.
template <typename E>
E LoadNamed(const char* key, E fallback) {
    E saved = engine::SaveStore::Main().Load(key, fallback);
    // For ColorModeEnum a saved 1 matches Dark and is returned, while a 7 matches nothing and
    // gives the fallback.
    for (const auto& [name, value] : EnumNames<E>::values)
        if (value == saved) return saved;
    engine::Log::Warning("ColorModeManagerSO: unknown value {} under '{}'; using the default",
                         static_cast<int>(saved), key);
    return fallback;
}

}  // namespace

ColorModeManagerSO& ColorModeManagerSO::Instance() {
    return engine::Engine::Current().slots().GetOrMake<ColorModeManagerSO>([] {
        std::unique_ptr<ColorModeManagerSO> made(new ColorModeManagerSO());
        // Loaded before the object is handed to the slot, so callers of Instance do not see
        // unloaded values.
        made->Initialize();
        return made;
    });
}

void ColorModeManagerSO::Initialize() {
    colorModeEnum = LoadNamed(ColorModeSaveKey, Core::Enums::ColorModeEnum::Light);
    themeColor = LoadNamed(ThemeColorSaveKey, Core::Enums::ThemeColor::Red);
}

void ColorModeManagerSO::ChangeColorMode(Core::Enums::ColorModeEnum mode) {
    // Choosing the current mode again neither writes to the store nor makes listeners repaint.
    if (mode == colorModeEnum) return;
    colorModeEnum = mode;
    engine::SaveStore::Main().Save(ColorModeSaveKey, colorModeEnum);
    OnUpdate.Invoke();
}

void ColorModeManagerSO::ChangeThemeColor(Core::Enums::ThemeColor theme) {
    if (theme == themeColor) return;
    themeColor = theme;
    engine::SaveStore::Main().Save(ThemeColorSaveKey, themeColor);
    OnUpdate.Invoke();
}

}  // namespace Tolvarin::Runtime::DataAssets
