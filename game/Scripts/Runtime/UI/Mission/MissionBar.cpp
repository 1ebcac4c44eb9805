/*
 * Shows and hides the mission bar and keeps its texts in step with the mission service. Show
 * starts the slide and then redraws from the current mission, while countdown ticks reach only the
 * timer text. The service and the two animation interfaces are looked up on first use and cached.
 */
#include "game/Scripts/Runtime/UI/Mission/MissionBar.h"

#include "engine/core/SceneObject.h"
#include "game/Scripts/Core/Interfaces/IHideable.h"
#include "game/Scripts/Core/Interfaces/IShowable.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"
#include "game/Scripts/Utils/Brasko/StringUtility.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::Mission {

Manager::MissionManager* MissionBar::MissionManager() {
    // A failed lookup is not remembered: the pointer stays null and the next call tries again.
    if (!missionManager) ServiceContainer::Global().TryGet(missionManager);
    return missionManager;
}

void MissionBar::OnEnable() {
    if (Manager::MissionManager* missions = MissionManager())
        countdownListener =
            missions->OnChangeCountdown.Subscribe([self = engine::Ref<MissionBar>(this)](int count) {
                // The handler goes through a Ref, so a tick that finds the bar gone does nothing.
                if (MissionBar* bar = self.Get()) bar->OnChangeCountdown(count);
            });
}

void MissionBar::OnDisable() {
    countdownListener.Reset();
}

void MissionBar::Show() {
    // Found by interface: whatever plays the bar's show and hide (the toggler) sits on its object.
    if (!showable) showable = sceneObject()->GetComponent<Core::Interfaces::IShowable>();
    // Set even when no animation is found, so that a later Hide still runs.
    isShown = true;
    if (showable) showable->Show();
    Manager::MissionManager* missions = MissionManager();
    UpdateVisual(missions ? missions->CurrentMission() : nullptr);
}

void MissionBar::Hide() {
    if (!isShown) return;
    isShown = false;
    if (!hideable) hideable = sceneObject()->GetComponent<Core::Interfaces::IHideable>();
    if (hideable) hideable->Hide();
}

void MissionBar::UpdateVisual(const Manager::MissionManager::Mission* mission) {
    // With no mission the previous icon, name and time stay as they were.
    if (!mission) return;
    const int id = mission->missionTarget;
    ElementArtView::ShowIcon(icon.Get(), id);
    ElementArtView::ShowBackground(iconBackground.Get(), id);
    if (engine::Text* name = elementName.Get())
        name->SetText(
            StringUtility::ToTitleCase(DataAssets::ElementsSO::Instance().GetNameById(id).value_or("")));
    // The target comes from the argument but the time from the service, and it reads 0 without
    // one.
    Manager::MissionManager* missions = MissionManager();
    OnChangeCountdown(missions ? missions->Countdown() : 0);
}

void MissionBar::OnChangeCountdown(int count) {
    if (engine::Text* text = timer.Get()) text->SetText(GameUtils::TimeToText(count));
}

}  // namespace Tolvarin::Runtime::UI::Mission
