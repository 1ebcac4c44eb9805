/*
 * Switches the rating prompt on and holds the queue through two waits in turn, the prompt first
 * and then its feedback form.
 */
#include "game/Scripts/Runtime/UI/Commands/ShowRateCommand.h"

#include "engine/core/SceneObject.h"
#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/Rate/RateFeedback.h"
#include "game/Scripts/Runtime/UI/Rate/RatePopupController.h"

namespace Tolvarin::Runtime::UI {

ShowRateCommand::ShowRateCommand(Rate::RatePopupController* controller, int order)
    : ratePopupController(controller), order(order) {}

engine::Routine ShowRateCommand::Execute() {
    Rate::RatePopupController* popup = ratePopupController.Get();
    if (!popup) co_return;
    // Must come before the wait, which would otherwise find the prompt inactive and end at once.
    popup->sceneObject()->SetActive(true);
    co_await PopupWaits::UntilInactive(popup->sceneObject());
    // The form is not the prompt's child: the prompt closes as the form opens.
    if (Rate::RateFeedback* form = popup->rateFeedback.Get())
        co_await PopupWaits::UntilInactive(form->sceneObject());
}

}  // namespace Tolvarin::Runtime::UI
