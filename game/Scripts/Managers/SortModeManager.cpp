/*
 * Keeps the chosen sort mode in step with the save store: it is read and checked once on
 * construction, then written at each real change.
 */
#include "game/Scripts/Managers/SortModeManager.h"

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"

namespace Tolvarin::Manager {

using Core::Enums::SortModeEnum;

void SortModeManager::LoadSortMode() {
    SortModeEnum saved = engine::SaveStore::Main().Load(SortModeSaveKey, SortModeEnum::Discovery);
    if (saved != SortModeEnum::Discovery && saved != SortModeEnum::Alphabetically) {
        engine::Log::Warning("SortModeManager: unknown sort mode {} under '{}'; sorting by discovery",
                             static_cast<int>(saved), SortModeSaveKey);
        saved = SortModeEnum::Discovery;
    }
    currentSortMode = saved;
}

void SortModeManager::ChangeSortMode(SortModeEnum mode) {
    if (mode == currentSortMode) return;
    currentSortMode = mode;
    // Saved before the event, so a listener that reads the store finds the new mode.
    engine::SaveStore::Main().Save(SortModeSaveKey, currentSortMode);
    OnSortModeChanged.Invoke(currentSortMode);
}

}  // namespace Tolvarin::Manager
