/*
 * Runs two popups in sequence: the final-element popup until it stops showing, then the sticker
 * book with the collected ids until its object is inactive. Merging only lengthens the id list, so
 * each popup still opens once.
 */
#include "game/Scripts/Runtime/UI/Commands/ShowNewFinalElementCommand.h"

#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/NewFinalElementUIHandler.h"

namespace Tolvarin::Runtime::UI {

namespace {

// Until the player has tapped the popup (or the popup is gone).
struct UntilTapped {
    engine::Ref<UIHandlers::NewFinalElementUIHandler> popup;
    bool KeepWaiting() const {
        const UIHandlers::NewFinalElementUIHandler* p = popup.Get();
        return p && p->IsShowing();
    }
};

}  // namespace

ShowNewFinalElementCommand::ShowNewFinalElementCommand(UIHandlers::NewFinalElementUIHandler* popup,
                                                       UIHandlers::CollectionUIHandler* book,
                                                       std::vector<int> ids, int order)
    : newFinalElementUIHandler(popup), collectionUIHandler(book), ids(std::move(ids)), order(order) {}

engine::Routine ShowNewFinalElementCommand::Execute() {
    if (UIHandlers::NewFinalElementUIHandler* popup = newFinalElementUIHandler.Get()) {
        popup->TurnOn();
        UntilTapped tapped{newFinalElementUIHandler};
        co_await tapped;
    }
    // Looked up only after the tap wait, since the book may be destroyed meanwhile. A missing
    // first popup leads straight here, so the ids still get their sequence.
    UIHandlers::CollectionUIHandler* book = collectionUIHandler.Get();
    if (!book) co_return;
    book->ShowUnlockAnimFor(ids);
    auto closed = PopupWaits::UntilInactive(book->sceneObject());
    co_await closed;
}

bool ShowNewFinalElementCommand::CanMerge(const ICommand* command) const {
    return dynamic_cast<const ShowNewFinalElementCommand*>(command) != nullptr;
}

std::shared_ptr<Core::Interfaces::ICommand> ShowNewFinalElementCommand::Merge(
    std::shared_ptr<ICommand> command) {
    // Ids {4, 7} absorbing {9} become {4, 7, 9}; another command type adds nothing.
    if (auto* other = dynamic_cast<ShowNewFinalElementCommand*>(command.get()))
        ids.insert(ids.end(), other->ids.begin(), other->ids.end());
    // The queue erases this entry and pushes the returned pointer, so returning this object keeps
    // it queued.
    return shared_from_this();
}

}  // namespace Tolvarin::Runtime::UI
