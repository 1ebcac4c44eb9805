#pragma once
// The gift box: a full-screen ceremony that gives the player some hints. A closed box and an open
// button; the tap plays the unbox animation, whose end shows the end button; the end button lights
// the reward effect, and when the effect has finished the popup hides itself at once, the hints are
// added to the stock and the received-hints flyer plays. The tutorial opens it with 2 hints, a tea
// break with 1; both wait for its object to turn inactive. The first box to end on an install sends
// the funnel's last step and the tutorial's attribution event.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Manager {
class HintManager;
}
namespace Tolvarin::Runtime::UI {
class ReceiveHintFX;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class OpenGiftboxUIHandler : public UIHandler {
  public:
    // The values of the box animation's integer parameter "State".
    enum class State { Idle = 0, Unbox = 1 };
    static constexpr const char* FirstTimeOpenGiftbox = "First_Time_Open_Giftbox";
    static constexpr const char* FtueSuccessAfEventKey = "FTUE_Success_AF_Event";
    static constexpr const char* kRewardFormat = "Wow, you get {} {}";

    // Set by the builder.
    engine::Ref<engine::Timeline> giftbox;  // its object is the visible box
    engine::Ref<engine::Text> rewardDes;
    engine::Ref<engine::Button> openGiftboxBtn;
    engine::Ref<engine::Button> endBtn;
    engine::Ref<engine::FadeGroup> dimed;
    engine::Ref<engine::UIParticles> rewardFx;  // its finish ends the ceremony
    std::vector<engine::Ref<engine::SceneObject>> hands;
    engine::Ref<ReceiveHintFX> receiveHintFX;  // outside the popup, so it outlives the close

    int hintAmount = 0;
    const int GiftboxStateHashId = engine::Timeline::StringToHash("State");

    // Sets hintAmount, resets the visuals and turns the popup on.
    void Show(int amount);
    void VisualInit();
    void OpenGiftbox();
    void OnOpenGiftboxSuccess();
    void End();
    void OnRewardFxSuccess();
    void OffAllHand();

    engine::Routine OnTurnOn() override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // run-long global services
    Manager::HintManager* hintManager = nullptr;
    engine::ScopedSubscription openListener;
    engine::ScopedSubscription endListener;
    engine::ScopedSubscription rewardFxListener;
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
