#pragma once
// A burst of an element's icon out of the sticker-book button, on the popup queue; it holds the
// queue for one second of game time. Nothing queues it at present.

#include "engine/core/Ref.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI::Buttons {
class CollectionButton;
}

namespace Tolvarin::Runtime::UI {

class ShowOtherFinalFxCommand : public Core::Interfaces::ICommand {
  public:
    ShowOtherFinalFxCommand(Buttons::CollectionButton* collectionButton, int id, int order);

    int Order() const override { return order; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }

  private:
    engine::Ref<Buttons::CollectionButton> collectionButton;
    int id;
    int order;
};

}  // namespace Tolvarin::Runtime::UI
