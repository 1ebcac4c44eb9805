#pragma once
// The player's order of the discovered-elements list, saved under "Sort_Mode_Save" at every change
// and announced to the list. Built once by the global registry's set-up. Main thread only.

#include "engine/core/Event.h"
#include "game/Scripts/Managers/SortModeEnum.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Manager {

class SortModeManager {
  public:
    static constexpr const char* SortModeSaveKey = "Sort_Mode_Save";

    SortModeManager() { LoadSortMode(); }

    Core::Enums::SortModeEnum CurrentSortMode() const { return currentSortMode; }
    // A different mode becomes current, is saved and announced; the current one changes nothing.
    void ChangeSortMode(Core::Enums::SortModeEnum mode);

    engine::Event<Core::Enums::SortModeEnum> OnSortModeChanged;

  private:
    void LoadSortMode();

    Core::Enums::SortModeEnum currentSortMode = Core::Enums::SortModeEnum::Discovery;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::SortModeManager);
