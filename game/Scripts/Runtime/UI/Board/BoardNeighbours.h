#pragma once
// What the board asks of the popup that is not part of the game yet: the rating prompt. Until it
// exists this class answers as if it were absent: its popup command is not queued (a null command).
// It is the one place its arrival changes; tests record the command by overriding it.

#include <memory>

#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI {

class BoardNeighbours {
  public:
    using CommandPtr = std::shared_ptr<Core::Interfaces::ICommand>;

    virtual ~BoardNeighbours() = default;

    // Popup commands; null while the popup does not exist.
    virtual CommandPtr RateCommand(int order);
};

}  // namespace Tolvarin::Runtime::UI
