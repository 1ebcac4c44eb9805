#pragma once
// What the board asks of the popups that are not part of the game yet: the final-element popup and
// the rating prompt. Until they exist this class answers as if they were absent: their popup
// commands are not queued (a null command). It is the one place their arrival changes; tests record
// the commands by overriding it.

#include <memory>

#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI {

class BoardNeighbours {
  public:
    using CommandPtr = std::shared_ptr<Core::Interfaces::ICommand>;

    virtual ~BoardNeighbours() = default;

    // Popup commands; null while the popup does not exist.
    virtual CommandPtr NewFinalElementCommand(int id, int order);
    virtual CommandPtr RateCommand(int order);
};

}  // namespace Tolvarin::Runtime::UI
