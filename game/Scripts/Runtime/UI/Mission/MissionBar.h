#pragma once
// The mission bar on the board's HUD: the running mission's target (icon on its card background,
// title-cased name) and the time left as "mm : ss". It slides in and out through the show and hide
// animations found on its own object (the UIElementToggler). It remembers whether it is shown, so a
// Hide of a bar that is not shown does nothing (a declined offer must not flash a stale bar). It
// follows the countdown only while its object is active; Show refreshes it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Managers/MissionManager.h"

namespace Tolvarin::Core::Interfaces {
class IHideable;
class IShowable;
}  // namespace Tolvarin::Core::Interfaces

namespace Tolvarin::Runtime::UI::Mission {

class MissionBar : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::Image> iconBackground;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> elementName;
    engine::Ref<engine::Text> timer;

    void Show();
    void Hide();
    void UpdateVisual(const Manager::MissionManager::Mission* mission);
    void OnChangeCountdown(int count);
    bool IsShown() const { return isShown; }

    // From the global registry on first use; null without one.
    Manager::MissionManager* MissionManager();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Core::Interfaces::IShowable* showable = nullptr;
    Core::Interfaces::IHideable* hideable = nullptr;
    Manager::MissionManager* missionManager = nullptr;  // a run-long global service
    bool isShown = false;
    engine::ScopedSubscription countdownListener;
};

}  // namespace Tolvarin::Runtime::UI::Mission
