/*
 * Adds one to the game manager's play time on every tick of a routine started in Awake, and logs
 * an analytics event when the new total is a milestone. The total lives in the manager, so the
 * routine keeps no count of its own.
 */
#include "game/Scripts/Runtime/PlayTimeHandler.h"

#include <array>
#include <climits>
#include <utility>

#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

namespace Tolvarin::Runtime {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 8> kMilestones{{
    {180, "FTUE_user_playtime_3m"},
    {300, "FTUE_user_playtime_5m"},
    {600, "FTUE_user_playtime_10m"},
    {900, "FTUE_user_playtime_15m"},
    {1200, "FTUE_user_playtime_20m"},
    {1500, "FTUE_user_playtime_25m"},
    {1800, "FTUE_user_playtime_30m"},
    {2100, "FTUE_user_playtime_35m"},
}};

}  // namespace

// Matches exact totals only: 180 gives an event, 181 none. This relies on the count rising by one,
// since a larger step could jump over a milestone.
std::optional<std::string_view> PlayTimeHandler::MilestoneEvent(int playTime) {
    for (const auto& [seconds, event] : kMilestones)
        if (seconds == playTime) return event;
    return std::nullopt;
}

void PlayTimeHandler::HandlePlayTime(int playTime) {
    auto event = MilestoneEvent(playTime);
    if (!event) return;
    if (auto* analytics = VeskoSDK::Ads::Core::FirebaseService::Instance())
        analytics->LogEventFTUE(std::string(*event), {});
}

void PlayTimeHandler::Awake() {
    gameManager = ServiceContainer::Global().Get<Manager::GameManager>();
    StartRoutine(CountPlayTime());
}

engine::Routine PlayTimeHandler::CountPlayTime() {
    while (true) {
        co_await Brasko::GameUtilities::GetWait(1);
        // Fetched again after each wait, as the manager may have gone meanwhile; the routine then
        // ends.
        Manager::GameManager* manager = gameManager.Get();
        if (!manager) co_return;
        // Adding one here would overflow int, so the total stays put and no event is looked up.
        if (manager->PlayTime() == INT_MAX) continue;
        manager->SetPlayTime(manager->PlayTime() + 1);
        HandlePlayTime(manager->PlayTime());
    }
}

}  // namespace Tolvarin::Runtime
