#pragma once
// The celebration of new final elements on the popup queue (order 999): the final-element popup,
// and once the player has tapped it, the sticker book's new-sticker sequence for every id in
// discovery order; it ends when the book has closed. A pending one absorbs every later one, so the
// finals found before it starts share one popup and one sequence.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI::UIHandlers {
class CollectionUIHandler;
class NewFinalElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers

namespace Tolvarin::Runtime::UI {

class ShowNewFinalElementCommand : public Core::Interfaces::ICommand,
                                   public std::enable_shared_from_this<ShowNewFinalElementCommand> {
  public:
    ShowNewFinalElementCommand(UIHandlers::NewFinalElementUIHandler* newFinalElementUIHandler,
                               UIHandlers::CollectionUIHandler* collectionUIHandler, std::vector<int> ids,
                               int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand* command) const override;
    // Appends the other command's ids to this one's and returns this command.
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override;

    const std::vector<int>& Ids() const { return ids; }

  private:
    engine::Ref<UIHandlers::NewFinalElementUIHandler> newFinalElementUIHandler;
    engine::Ref<UIHandlers::CollectionUIHandler> collectionUIHandler;
    std::vector<int> ids;
    int order;
};

}  // namespace Tolvarin::Runtime::UI
