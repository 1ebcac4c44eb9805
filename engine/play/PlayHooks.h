#pragma once
// What the drivers report about the game that the engine cannot see for itself, set by the layers
// above (the content layer counts the open popups), and the named actions a play script's `action`
// line runs (a stand-in SDK answering its consent form, closing its advert). One set per engine;
// unset hooks read as nothing.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class PlayHooks final : public EngineSystem {
  public:
    static PlayHooks& Get() { return Engine::Current().GetSystem<PlayHooks>(); }

    void SetOpenPopupCounter(std::function<int()> counter) { openPopups_ = std::move(counter); }
    // Popups open now; 0 without a counter.
    int OpenPopups() const { return openPopups_ ? openPopups_() : 0; }

    // `action` gets the rest of the line (may be empty) and returns why it failed, or "" when it
    // did its part. A second registration under a name replaces the first.
    using Action = std::function<std::string(const std::string& argument)>;
    void RegisterAction(const std::string& name, Action action) { actions_[name] = std::move(action); }
    // What the action said; nullopt when none is registered under `name`.
    std::optional<std::string> RunAction(const std::string& name, const std::string& argument) const {
        auto it = actions_.find(name);
        if (it == actions_.end()) return std::nullopt;
        return it->second(argument);
    }

  private:
    std::function<int()> openPopups_;
    std::map<std::string, Action> actions_;
};

}  // namespace engine
