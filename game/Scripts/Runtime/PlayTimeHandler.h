#pragma once
// Counts the player's play time into the player record, one second per second of game time while
// its scene is loaded (nothing while the game clock stands still), and sends the one-time
// analytics event of each play-time milestone. It continues the saved total and never saves it:
// the game manager saves the record at pause and quit.

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Managers/GameManager.h"

namespace Tolvarin::Runtime {

class PlayTimeHandler : public engine::Component {
  public:
    // The milestone event for exactly `playTime` seconds, if that is a milestone.
    static std::optional<std::string_view> MilestoneEvent(int playTime);
    // Sends the milestone event for `playTime` (once per installation); other values do nothing.
    void HandlePlayTime(int playTime);

  protected:
    void Awake() override;

  private:
    engine::Routine CountPlayTime();

    engine::Ref<Manager::GameManager> gameManager;
};

}  // namespace Tolvarin::Runtime
