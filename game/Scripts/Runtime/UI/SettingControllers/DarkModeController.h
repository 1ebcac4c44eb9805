#pragma once
// The dark-mode switch: on is dark mode, off light mode, through the colour settings (which save and
// repaint only on a change).

#include "game/Scripts/Runtime/UI/SettingControllers/SettingToggleController.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

class DarkModeController : public SettingToggleController {
  public:
    void SetValue(bool value) override;

  protected:
    void Start() override;
};

}  // namespace Tolvarin::Runtime::UI::SettingControllers
