#pragma once
// The full-screen reveal of a newly discovered element: its card, its name, a description that
// types itself out, a fanfare and the spoken name, and from the second element of one merge on a
// stamp "x2", "x3"... It stays until the player taps to continue, then blows up and fades away.
// The popup queue runs ShowElement for each discovery, one after another.
//
// The reveal does not use the base's fades: the body (a fade group) is scaled and faded here, on
// game time, and enabling it starts the typing and the authored show animation.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/Popups/WriterEffect.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::UI {
class NewElementPopupEvent;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class UnlockedElementUIHandler : public UIHandler {
  public:
    // Set by the builder.
    engine::Ref<engine::FadeGroup> popup;  // the body
    engine::Ref<engine::Image> elementIcon;
    engine::Ref<engine::Image> elementBackground;
    engine::Ref<engine::Text> elementName;
    engine::Ref<WriterEffect> description;
    engine::Ref<engine::Button> tapToContinue;
    engine::Ref<engine::Button> tapToCompleteDescription;

    // Shows the reveal of `elementId`, the `count`-th new element of its merge (1 for the first),
    // and ends once the reveal has closed (fadeOutDur seconds of game time after the tap).
    engine::Routine ShowElement(int elementId, int count);
    void SetupPopup(int elementId);
    void TapToContinue() { isEndPreview = true; }
    void TapToCompleteDescription();
    bool IsEndPreview() const { return isEndPreview; }

    engine::Routine OnTurnOn() override;

  protected:
    void Awake() override;

  private:
    NewElementPopupEvent* PopupEvent();
    void CloseBody();

    bool isEndPreview = false;
    engine::Ref<NewElementPopupEvent> newElementPopupEvent;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
    engine::ScopedSubscription continueListener;
    engine::ScopedSubscription completeListener;
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
