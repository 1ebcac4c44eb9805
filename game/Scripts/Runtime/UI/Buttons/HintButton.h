#pragma once
// The hint button on the board's heads-up display: the number of hints owned, a badge instead of
// its normal icon once the free hints can be collected, and a tap opens the hint popup. It listens
// to the hint service from its first frame for the rest of its life. While the free hints wait it
// enables its shake, except while the tutorial's hand points at it (the hand is the cue then).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"
#include "game/Scripts/Utils/Brasko/ShakeIcon.h"

namespace Tolvarin::Manager {
class HintManager;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class HintUIHandler;
}
namespace Tolvarin::Runtime::UI::Tutorial {
class TutorialWindow;
}

namespace Tolvarin::Runtime::UI::Buttons {

class HintButton : public ButtonAbstract {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> noti;  // the free-hint badge
    engine::Ref<engine::SceneObject> defaultIcon;
    engine::Ref<engine::Text> hintAmountTxt;
    engine::Ref<UIHandlers::HintUIHandler> hintUIHandler;
    engine::Ref<Brasko::ShakeIcon> shakeIcon;  // built disabled; enabled it plays on its own
    engine::Ref<Tutorial::TutorialWindow> tutorialWindow;

    void OnClick() override;
    void UpdateHintAmount(int amount);
    void OnTimeToFreeChanged(int timeToFree) { UpdateVisualByTimeToFree(timeToFree); }
    void UpdateVisualByTimeToFree(int timeToFree);

  protected:
    void Start() override;
    void Update() override;

  private:
    Manager::HintManager* hintManager = nullptr;  // a run-long global service
    bool freeHintWaiting = false;
    engine::ScopedSubscription timeListener;
    engine::ScopedSubscription countListener;
};

}  // namespace Tolvarin::Runtime::UI::Buttons
