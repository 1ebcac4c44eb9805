#pragma once
// The music switch: reads and writes the music service's switch (saved by the service at every write).

#include "game/Scripts/Runtime/UI/SettingControllers/SettingToggleController.h"

namespace Tolvarin::Core::Interfaces {
class IMusicHandler;
}

namespace Tolvarin::Runtime::UI::SettingControllers {

class MusicController : public SettingToggleController {
  public:
    void SetValue(bool value) override;

  protected:
    void Start() override;

  private:
    Core::Interfaces::IMusicHandler* musicHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::SettingControllers
