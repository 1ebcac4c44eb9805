#pragma once
// A popup waiting its turn on the main scene's command queue. Commands are plain objects shared
// between their producer and the queue; the queue keeps the running one alive until its routine ends.

#include <memory>

#include "engine/routine/Routine.h"

namespace Tolvarin::Core::Interfaces {

class ICommand {
  public:
    virtual ~ICommand() = default;

    // Lower runs first.
    virtual int Order() const = 0;
    // Shows the popup; the routine ends when the popup is done with.
    virtual engine::Routine Execute() = 0;
    // Asked of a pending command: whether it can absorb the newly added `command`.
    virtual bool CanMerge(const ICommand* command) const = 0;
    // Absorbs `command` and returns the command that takes this one's place in the queue.
    virtual std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) = 0;
};

}  // namespace Tolvarin::Core::Interfaces
