#pragma once
// A pause of one second of game time in the popup queue, with order 0. No producer queues it at present; the
// queue handles it like any other.

#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI {

class WaitCommand : public Core::Interfaces::ICommand {
  public:
    int Order() const override { return 0; }
    engine::Routine Execute() override;
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }
};

}  // namespace Tolvarin::Runtime::UI
