#pragma once
// The settings popup: the four switches (their own components), the theme colour drop-down and the
// two sort-mode toggles. The drop-down and the toggles are set from the current settings once, when
// the popup is first opened, and afterwards change only through the player; each choice goes to the
// service that owns it, which saves it and repaints or re-sorts only when it changed. While open, the
// bottom MREC advert stands in place of the banner.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/Scripts/Managers/SortModeEnum.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Manager {
class SortModeManager;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class SettingUIHandler : public UIHandler {
  public:
    // One sort toggle and the mode it stands for.
    class SortModeRef {
      public:
        SortModeRef(Core::Enums::SortModeEnum mode, engine::Toggle* toggle)
            : sortModeEnum(mode), toggle(toggle) {}

        Core::Enums::SortModeEnum sortModeEnum;
        engine::Ref<engine::Toggle> toggle;
        // Raised with sortModeEnum when the toggle turns on (not when it turns off).
        engine::Event<Core::Enums::SortModeEnum> ChangeSortMode;

        void SetEvent();
        void OnToggleValueChange(bool isOn);

      private:
        engine::ScopedSubscription toggleListener_;
    };

    // Set by the builder. The refs are held by pointer: their toggles' listeners keep their address.
    engine::Ref<engine::Dropdown> themeDropdown;
    std::vector<std::unique_ptr<SortModeRef>> sortModeRefs;

    void SetupSortMode(Core::Enums::SortModeEnum sortModeEnum);
    void ChangeSortMode(Core::Enums::SortModeEnum sortModeEnum);
    // Bound by the builder to the drop-down's value change and to the close button.
    void OnDropdownValueChanged();
    void CloseBtnClick();

    void TurnOff() override;
    engine::Routine OnTurnOn() override;

    PopupScale* popupScale() const { return popupScale_.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<PopupScale> popupScale_;
    Manager::SortModeManager* sortModeManager = nullptr;  // run-long global services
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;
    std::vector<engine::ScopedSubscription> sortListeners_;
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
