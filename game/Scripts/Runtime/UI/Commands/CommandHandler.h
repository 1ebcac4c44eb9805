#pragma once
// The main scene's one popup queue. Pending commands are kept sorted by Order (stable, so equal
// orders keep their arrival order) and run one at a time: the next starts only when the running
// command's routine has ended. A new command is first offered to the pending ones; the last that
// accepts it absorbs it. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"
#include "game/Scripts/Core/Interfaces/ICommandHandler.h"

namespace Tolvarin::Runtime::UI {

class CommandHandler : public engine::Component, public Core::Interfaces::ICommandHandler {
  public:
    using CommandPtr = std::shared_ptr<Core::Interfaces::ICommand>;

    // Merges or appends, re-sorts, and starts the runner when the queue is idle; an idle queue
    // therefore takes the new command inside this call.
    void AddCommand(CommandPtr command) override;

    const std::vector<CommandPtr>& PendingCommands() const { return listCommand; }
    // The command whose routine runs now; null while idle. It stays set from the moment the runner
    // takes a command until it finds nothing more to run, so a second runner never starts.
    const CommandPtr& CurrentCommand() const { return currentCommand; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool TryMergeCommand(const CommandPtr& command);
    engine::Routine ExcuteAllCommand_IE();

    std::vector<CommandPtr> listCommand;
    CommandPtr currentCommand;
};

}  // namespace Tolvarin::Runtime::UI
