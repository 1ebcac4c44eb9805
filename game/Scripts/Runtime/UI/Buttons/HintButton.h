#pragma once
// The hint button on the board's heads-up display: the number of hints owned, a badge instead of
// its normal icon once the free hints can be collected, and a tap opens the hint popup. It listens
// to the hint service from its first frame for the rest of its life.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"

namespace Tolvarin::Manager {
class HintManager;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class HintUIHandler;
}

namespace Tolvarin::Runtime::UI::Buttons {

class HintButton : public ButtonAbstract {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> noti;  // the free-hint badge
    engine::Ref<engine::SceneObject> defaultIcon;
    engine::Ref<engine::Text> hintAmountTxt;
    engine::Ref<UIHandlers::HintUIHandler> hintUIHandler;

    void OnClick() override;
    void UpdateHintAmount(int amount);
    void OnTimeToFreeChanged(int timeToFree) { UpdateVisualByTimeToFree(timeToFree); }
    void UpdateVisualByTimeToFree(int timeToFree);

  protected:
    void Start() override;

  private:
    Manager::HintManager* hintManager = nullptr;  // a run-long global service
    engine::ScopedSubscription timeListener;
    engine::ScopedSubscription countListener;
};

}  // namespace Tolvarin::Runtime::UI::Buttons
