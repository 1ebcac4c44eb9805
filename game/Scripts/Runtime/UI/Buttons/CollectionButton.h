#pragma once
// The board's HUD button of the sticker book: a tap opens the book on its category pane. PlayFx
// bursts an element's icon out of the button's centre; when the burst is over the button jolts.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/effects/UIParticles.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class CollectionUIHandler;
}

namespace Tolvarin::Runtime::UI::Buttons {

class CollectionButton : public ButtonAbstract {
  public:
    // Set by the builder.
    engine::Ref<engine::Transform> mergeCenter;
    engine::Ref<engine::UIParticles> particleImage;  // inactive at rest
    engine::Ref<UIHandlers::CollectionUIHandler> collectionUIHandler;

    void OnClick() override;
    void PlayFx(int id);
    void OnParticalFinish();

  protected:
    void Awake() override;

  private:
    engine::ScopedSubscription finishListener;
};

}  // namespace Tolvarin::Runtime::UI::Buttons
