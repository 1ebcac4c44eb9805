#pragma once
// What producers of popups see of the command queue.

#include <memory>

#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Core::Interfaces {

class ICommandHandler {
  public:
    virtual ~ICommandHandler() = default;
    virtual void AddCommand(std::shared_ptr<ICommand> command) = 0;
};

}  // namespace Tolvarin::Core::Interfaces
