#pragma once
// What the drivers report about the game that the engine cannot see for itself, set by the layers
// above (the content layer counts the open popups). One set per engine; unset hooks read as nothing.

#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class PlayHooks final : public EngineSystem {
  public:
    static PlayHooks& Get() { return Engine::Current().GetSystem<PlayHooks>(); }

    void SetOpenPopupCounter(std::function<int()> counter) { openPopups_ = std::move(counter); }
    // Popups open now; 0 without a counter.
    int OpenPopups() const { return openPopups_ ? openPopups_() : 0; }

  private:
    std::function<int()> openPopups_;
};

}  // namespace engine
