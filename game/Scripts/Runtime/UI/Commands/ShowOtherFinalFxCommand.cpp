/*
 * Plays the button's effect for the stored id if the button still exists, then waits either way,
 * so a missing button holds the queue just as long.
 */
#include "game/Scripts/Runtime/UI/Commands/ShowOtherFinalFxCommand.h"

#include "game/Scripts/Runtime/UI/Buttons/CollectionButton.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

namespace Tolvarin::Runtime::UI {

ShowOtherFinalFxCommand::ShowOtherFinalFxCommand(Buttons::CollectionButton* button, int id, int order)
    : collectionButton(button), id(id), order(order) {}

engine::Routine ShowOtherFinalFxCommand::Execute() {
    if (Buttons::CollectionButton* button = collectionButton.Get()) button->PlayFx(id);
    co_await Brasko::GameUtilities::GetWait(1);
}

}  // namespace Tolvarin::Runtime::UI
