#pragma once
// The sound-effects switch: reads and writes the sound service's switch (saved by the service at every
// write).

#include "game/Scripts/Runtime/UI/SettingControllers/SettingToggleController.h"

namespace Tolvarin::Runtime::UI::SettingControllers {

class SoundController : public SettingToggleController {
  public:
    void SetValue(bool value) override;

  protected:
    void Start() override;
};

}  // namespace Tolvarin::Runtime::UI::SettingControllers
