#pragma once
// The small popup about one element, opened by a long press on a card or a piece (and by a sticker
// of the sticker book): its icon, name, description, category, and how many of the elements it is
// an ingredient of the player has found. Every opening fills all labels afresh; opening it again
// while it is open refills it and replays the pop-in.

#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class ElementInforUIHandler : public UIHandler {
  public:
    // Set by the builder.
    engine::Ref<PopupScale> popupScale;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> elementNameTxt;
    engine::Ref<engine::Text> descriptionTxt;
    engine::Ref<engine::Text> categoryTxt;
    engine::Ref<engine::Text> progressTxt;  // hidden for an element that makes nothing

    void ShowWithID(int id);
    // Bound to the close buttons by the builder.
    void CloseBtnClick();

    void TurnOff() override;
    engine::Routine OnTurnOn() override;

  protected:
    void Awake() override;

  private:
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
