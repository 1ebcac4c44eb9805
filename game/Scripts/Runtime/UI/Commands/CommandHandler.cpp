#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"

#include <algorithm>

namespace Tolvarin::Runtime::UI {

void CommandHandler::AddCommand(CommandPtr command) {
    if (!command) return;
    if (!TryMergeCommand(command)) listCommand.push_back(std::move(command));
    std::stable_sort(listCommand.begin(), listCommand.end(),
                     [](const CommandPtr& a, const CommandPtr& b) { return a->Order() < b->Order(); });
    if (!currentCommand) StartRoutine(ExcuteAllCommand_IE());
}

bool CommandHandler::TryMergeCommand(const CommandPtr& command) {
    // Every pending command is asked; the last one that accepts wins.
    auto chosen = listCommand.end();
    for (auto it = listCommand.begin(); it != listCommand.end(); ++it)
        if ((*it)->CanMerge(command.get())) chosen = it;
    if (chosen == listCommand.end()) return false;
    CommandPtr merged = (*chosen)->Merge(command);
    listCommand.erase(chosen);
    listCommand.push_back(std::move(merged));
    return true;
}

engine::Routine CommandHandler::ExcuteAllCommand_IE() {
    auto GetCurrentElement = [this] {
        if (listCommand.empty()) {
            currentCommand = nullptr;
            return;
        }
        currentCommand = listCommand.front();
        listCommand.erase(listCommand.begin());
    };
    GetCurrentElement();
    while (currentCommand) {
        // Held here as well, so the command outlives its routine's frame even when the runner is
        // stopped (frames are destroyed innermost first).
        CommandPtr running = currentCommand;
        co_await running->Execute();
        GetCurrentElement();
    }
}

void CommandHandler::OnDisable() {
    // The runner stopped with the object; without this the queue would wait for it for ever.
    currentCommand = nullptr;
}

void CommandHandler::OnEnable() {
    if (!currentCommand && !listCommand.empty()) StartRoutine(ExcuteAllCommand_IE());
}

}  // namespace Tolvarin::Runtime::UI
