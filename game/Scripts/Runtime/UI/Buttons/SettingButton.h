#pragma once
// The HUD button that opens the settings popup.

#include "engine/core/Ref.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"

namespace Tolvarin::Runtime::UI::UIHandlers {
class SettingUIHandler;
}

namespace Tolvarin::Runtime::UI::Buttons {

class SettingButton : public ButtonAbstract {
  public:
    engine::Ref<UIHandlers::SettingUIHandler> settingUIHandler;  // set by the builder

    void OnClick() override;
};

}  // namespace Tolvarin::Runtime::UI::Buttons
