#pragma once
// The celebration of a new final element: a decoration pops in over a dim, with a tap-to-open
// button; the pointing hand shows only on the first opening ever. A tap zooms the popup away while it
// fades, and the final-element command opens the sticker book at once, during that fade.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace engine {
class Transform;
}
namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class CollectionUIHandler;

class NewFinalElementUIHandler : public UIHandler {
  public:
    static constexpr const char* IsFirstTime = "NewFinalElementPopupFirstTime";

    // Set by the builder.
    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::Transform> middleDecor;
    engine::Ref<CollectionUIHandler> collectionUIHandler;

    CollectionUIHandler* GetCollectionUIHandler() const { return collectionUIHandler.Get(); }
    // True from the start of the opening until the player taps.
    bool IsShowing() const { return isShowing; }
    void SetIsShowing(bool value) { isShowing = value; }

    engine::Routine OnTurnOn() override;
    void TurnOff() override;
    // Bound to the tap-to-open button.
    void TapToOpenBtnClick();

  protected:
    void Awake() override;

  private:
    bool isShowing = false;
    bool isFirstTime = false;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
