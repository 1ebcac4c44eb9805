#pragma once
// The player's light or dark mode and theme colour, made in memory on first use and kept in the world
// of the current Engine (dropped with it, listeners too). Each change is saved at once and announced through
// OnUpdate, which the themed widgets (ColorModeElement) follow. Main thread only.

#include "engine/core/Event.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeEnum.h"
#include "game/Scripts/Runtime/DataAssets/ThemeColor.h"

namespace Tolvarin::Runtime::DataAssets {

class ColorModeManagerSO {
  public:
    static constexpr const char* ColorModeSaveKey = "ColorModeSaveKey";
    static constexpr const char* ThemeColorSaveKey = "ThemeColorSaveKey";

    // The instance, reading both values from the save on first use.
    static ColorModeManagerSO& Instance();

    Core::Enums::ColorModeEnum ColorModeEnum() const { return colorModeEnum; }
    Core::Enums::ThemeColor ThemeColor() const { return themeColor; }
    // A different value is stored, saved and announced; the current one changes nothing.
    void ChangeColorMode(Core::Enums::ColorModeEnum mode);
    void ChangeThemeColor(Core::Enums::ThemeColor theme);

    engine::Event<> OnUpdate;

  private:
    ColorModeManagerSO() = default;
    void Initialize();

    Core::Enums::ColorModeEnum colorModeEnum = Core::Enums::ColorModeEnum::Light;
    Core::Enums::ThemeColor themeColor = Core::Enums::ThemeColor::Red;
};

}  // namespace Tolvarin::Runtime::DataAssets
