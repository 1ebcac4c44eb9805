#pragma once
// The notification stand-in's script: the "notifications" section of `ads_simulation.json`
// (platform/README.md): how a permission request is answered ("allowed" by default, "denied", or
// "wait" for a play script's `action answer-notification-permission`), after how many host seconds,
// and the intent data of the notification that opened the app (none by default).

#include <optional>
#include <string>

#include "platform/adsim/SimulationFile.h"
#include "platform/notifications/NotificationTypes.h"

namespace platform::notifications {

struct NotificationSimulation {
    // Unset: the request stays pending until a script answers it.
    std::optional<PermissionStatus> permission = PermissionStatus::Allowed;
    float permissionLatency = 0;
    std::optional<std::string> openedFrom;

    static NotificationSimulation Load(const adsim::SimulationFile& file);
};

}  // namespace platform::notifications
