#pragma once
// The developer panel: jump to a game id (the main scene reloads), hide or show chosen parts of the
// interface for screenshots, switch missions on or off, and show the frame-rate counter (the same
// overlay the window's F3 key flips, so the switch reads the overlay each time the panel opens). It ships in
// every build but nothing a player touches opens it: the window's keyboard shortcut and a play-script action
// do. It is not a marked popup, so the board and the timers keep running while it is open.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"

namespace Tolvarin::Manager {
class GameManager;
class MissionManager;
}  // namespace Tolvarin::Manager

class CheatUIHandler : public engine::Component {
  public:
    // Set by the builder.
    std::vector<engine::Ref<engine::FadeGroup>> hideElements;
    engine::Ref<engine::InputField> levelTxt;
    engine::Ref<engine::Toggle> fpsToggle;  // bound to SetFpsCounterShown

    // The game id a text names: a whole number from 1 up, digits only; nullopt otherwise.
    static std::optional<int> ParseGameId(std::string_view text);

    // Bound to the panel's buttons.
    void TurnOn();
    void TurnOff();
    void CloseBtn();
    void ToBtn();
    void TurnOnUI();
    void TurnOffUI();
    void TurnOnMission();
    void TurnOffMission();
    void SaveBtn();
    void SetFpsCounterShown(bool shown);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void SetInterfaceAlpha(float alpha);

    Tolvarin::Manager::GameManager* gameManager = nullptr;  // run-long global services
    Tolvarin::Manager::MissionManager* missionManager = nullptr;
};
