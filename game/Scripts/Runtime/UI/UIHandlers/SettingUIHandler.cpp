/*
 * Binds the settings widgets to the services behind them. Awake copies the current theme and sort
 * mode into the widgets silently, and only then do player changes flow outwards. A sort choice
 * takes two hops: the toggle's change reaches its SortModeRef, which raises ChangeSortMode for the
 * handler to pass to the manager. Opening and closing are paired, the scale animation and the
 * advert state changed in OnTurnOn being reversed in TurnOff.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/SettingUIHandler.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/SortModeManager.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/DataAssets/ThemeColor.h"
#include "game/Scripts/Utils/Brasko/EnumNames.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using Core::Enums::SortModeEnum;
using Core::Enums::ThemeColor;
using DataAssets::ColorModeManagerSO;
using VeskoSDK::Ads::Runtime::AdManager;

void SettingUIHandler::SortModeRef::SetEvent() {
    if (engine::Toggle* t = toggle.Get())
        toggleListener_ = t->onValueChanged.Subscribe([this](bool isOn) { OnToggleValueChange(isOn); });
}

void SettingUIHandler::SortModeRef::OnToggleValueChange(bool) {
    engine::Toggle* t = toggle.Get();
    // Picking another mode can raise two changes, one toggle going off and one going on; only the
    // one that is now on passes, so the mode is sent once.
    if (t && t->isOn()) ChangeSortMode.Invoke(sortModeEnum);
}

void SettingUIHandler::Awake() {
    popupScale_ = GetComponentInChildren<PopupScale>(true);
    if (engine::Dropdown* dropdown = themeDropdown.Get()) {
        dropdown->ClearOptions();
        std::vector<std::string> names;
        for (const auto& [name, value] : EnumNames<ThemeColor>::values) names.emplace_back(name);
        dropdown->AddOptions(names);
        // The enum value serves as the option index, here and in OnDropdownValueChanged, so the
        // names must be listed in value order starting from 0. Setting it without notification
        // keeps opening the popup from counting as a choice.
        dropdown->SetValueWithoutNotify(static_cast<int>(ColorModeManagerSO::Instance().ThemeColor()));
    }
    sortModeManager = ServiceContainer::Global().Get<Manager::SortModeManager>();
    // Without a manager the toggles get neither a state nor listeners.
    if (sortModeManager) SetupSortMode(sortModeManager->CurrentSortMode());
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

// Meant to run once: each call appends to sortListeners_, so a second one would make every choice
// arrive twice.
void SettingUIHandler::SetupSortMode(SortModeEnum sortModeEnum) {
    // Each toggle is set before its listeners are attached, so setting up changes nothing.
    for (const auto& ref : sortModeRefs) {
        if (engine::Toggle* t = ref->toggle.Get()) t->SetIsOnWithoutNotify(ref->sortModeEnum == sortModeEnum);
        ref->SetEvent();
        sortListeners_.emplace_back(
            ref->ChangeSortMode.Subscribe([this](SortModeEnum mode) { ChangeSortMode(mode); }));
    }
}

void SettingUIHandler::ChangeSortMode(SortModeEnum sortModeEnum) {
    if (sortModeManager) sortModeManager->ChangeSortMode(sortModeEnum);
}

void SettingUIHandler::OnDropdownValueChanged() {
    if (engine::Dropdown* dropdown = themeDropdown.Get())
        ColorModeManagerSO::Instance().ChangeThemeColor(static_cast<ThemeColor>(dropdown->value()));
}

void SettingUIHandler::CloseBtnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    TurnOff();
}

// Overridden so that each close through TurnOff, not just the close button, restores the advert
// state that OnTurnOn changed.
void SettingUIHandler::TurnOff() {
    if (PopupScale* scale = popupScale_.Get()) scale->ScaleIn();
    if (AdManager* ads = AdManager::Instance()) ads->UndoMrecState();
    UIHandler::TurnOff();
}

engine::Routine SettingUIHandler::OnTurnOn() {
    if (PopupScale* scale = popupScale_.Get()) scale->ScaleOut();
    if (AdManager* ads = AdManager::Instance()) ads->ShowBottomMrec();
    co_await engine::NextFrame{};
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
