/*
 * Connects the developer panel's controls to the game and mission managers, the debug overlay and
 * a list of fade groups. Awake looks the managers up once and the button handlers use them when
 * present. A typed level passes through ParseGameId before anything is started, and the panel
 * shows or hides by switching its own scene object.
 */
#include "game/Scripts/Runtime/UI/Cheat/CheatUIHandler.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/render/DebugOverlay.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

void CheatUIHandler::Awake() {
    ServiceContainer::Global().TryGet(gameManager);
    ServiceContainer::Global().TryGet(missionManager);
}

void CheatUIHandler::OnEnable() {
    // The toggle is bound to SetFpsCounterShown, so it is set without notifying: this only copies
    // the overlay's state and must not write it back.
    if (engine::Toggle* toggle = fpsToggle.Get()) toggle->SetIsOnWithoutNotify(engine::DebugOverlay::shown());
}

void CheatUIHandler::SetFpsCounterShown(bool shown) {
    engine::DebugOverlay::SetShown(shown);
}

std::optional<int> CheatUIHandler::ParseGameId(std::string_view text) {
    // from_chars accepts a leading minus, so the first character is checked separately: "-5" and
    // "+5" both end here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops early, "0" is below 1 and a number too large
    // for int sets the error. "007" passes as 7.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

void CheatUIHandler::TurnOn() {
    sceneObject()->SetActive(true);
}

void CheatUIHandler::TurnOff() {
    sceneObject()->SetActive(false);
}

void CheatUIHandler::CloseBtn() {
    TurnOff();
}

void CheatUIHandler::ToBtn() {
    engine::InputField* field = levelTxt.Get();
    std::optional<int> id = field ? ParseGameId(field->text()) : std::nullopt;
    // An invalid id changes nothing and leaves the panel open, so the text can be corrected.
    if (!id) return;
    if (gameManager) gameManager->PlayLevel(*id);
    TurnOff();
}

void CheatUIHandler::SetInterfaceAlpha(float alpha) {
    for (const auto& ref : hideElements)
        if (engine::FadeGroup* group = ref.Get()) group->SetAlpha(alpha);
}

void CheatUIHandler::TurnOnUI() {
    SetInterfaceAlpha(1);
}

void CheatUIHandler::TurnOffUI() {
    SetInterfaceAlpha(0);
}

void CheatUIHandler::TurnOnMission() {
    if (missionManager) missionManager->TurnOnMission();
    TurnOff();
}

void CheatUIHandler::TurnOffMission() {
    if (missionManager) missionManager->TurnOffMission();
}

void CheatUIHandler::SaveBtn() {}
