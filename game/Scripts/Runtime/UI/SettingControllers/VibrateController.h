#pragma once
// The vibration switch: reads and writes the haptics service's switch (saved by the service at every
// write).

#include "game/Scripts/Runtime/UI/SettingControllers/SettingToggleController.h"

namespace Tolvarin::Core::Interfaces {
class IVibrationHandler;
}

namespace Tolvarin::Runtime::UI::SettingControllers {

class VibrateController : public SettingToggleController {
  public:
    void SetValue(bool value) override;

  protected:
    void Start() override;

  private:
    Core::Interfaces::IVibrationHandler* vibrationHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::SettingControllers
