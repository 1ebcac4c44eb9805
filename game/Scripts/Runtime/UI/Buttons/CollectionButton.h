#pragma once
// The board's HUD button of the sticker book: a tap opens the book on its category pane. PlayFx
// bursts an element's icon out of the button's centre; when the burst is over the button jolts. Its
// icon pulses, except while the tutorial's hand points at the button (the hand is the cue then).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/effects/UIParticles.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"
#include "game/Scripts/Utils/Icons/IconScale.h"

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class CollectionUIHandler;
}
namespace Tolvarin::Runtime::UI::Tutorial {
class TutorialWindow;
}

namespace Tolvarin::Runtime::UI::Buttons {

class CollectionButton : public ButtonAbstract {
  public:
    // Set by the builder.
    engine::Ref<engine::Transform> mergeCenter;
    engine::Ref<engine::UIParticles> particleImage;  // inactive at rest
    engine::Ref<UIHandlers::CollectionUIHandler> collectionUIHandler;
    engine::Ref<IconScale> iconScale;  // on the icon; enabled it plays on its own
    engine::Ref<Tutorial::TutorialWindow> tutorialWindow;

    void OnClick() override;
    void PlayFx(int id);
    void OnParticalFinish();

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::ScopedSubscription finishListener;
};

}  // namespace Tolvarin::Runtime::UI::Buttons
