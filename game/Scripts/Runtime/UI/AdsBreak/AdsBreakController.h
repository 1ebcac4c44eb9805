#pragma once
// The tea-break schedule of the main scene, on the UI root beside the popup queue and the open-popup
// registry. Once the player has discovered element_call_ads + 5 elements it waits the first delay,
// then the other delay again and again; each wait counts only the half-second ticks of game time
// that end with no marked popup open. At the end of each wait it queues one tea break (order 1300)
// when an interstitial may be shown and none is waiting or running already, and counts it in the
// save. Both delays come from remote config, read once when the controller is created, and are at
// least 1 s: a smaller or broken value would queue a break and write the save every frame.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Tolvarin::Runtime::UI::UIHandlers {
class TeaBreakUIHandler;
}

namespace Tolvarin::Runtime::UI {

class ChildPopupHandler;
class ShowTeabreakCommand;

namespace AdsBreak {

class AdsBreakController : public engine::Component {
  public:
    static constexpr const char* OpenTeabreakCounSaveKey = "OpenTeabreakCount";
    static constexpr float kTick = 0.5f;
    static constexpr float kMinDelay = 1;

    // Set by the builder.
    engine::Ref<UIHandlers::TeaBreakUIHandler> teaBreakUIHandler;

    float firstDelay = 60;
    float otherDelay = 120;
    float element_call_ads = 8;
    int openTeabreakCount = 0;

    engine::Routine ShowFirstAdsBreak_IE();
    engine::Routine ShowDefaultAdsBreak_IE();
    engine::Routine WaitTime_IE(float waitTime);
    void ShowTeaBreakPopup();

    // A remote delay as the schedule uses it: at least kMinDelay, and kMinDelay for one that is not
    // a finite number.
    static float UsableDelay(float seconds);

  protected:
    void Awake() override;

  private:
    bool EnoughDiscovered() const;
    bool PopupOpen() const;

    engine::Ref<ChildPopupHandler> childPopupHandler;
    engine::Ref<engine::Component> commandHandler;
    std::shared_ptr<ShowTeabreakCommand> lastTeabreak;
};

}  // namespace AdsBreak
}  // namespace Tolvarin::Runtime::UI
