/*
 * Reads the "notifications" section of the script into a NotificationSimulation; without that
 * section the struct's defaults stand.
 */
#include "platform/notifications/NotificationSimulation.h"

#include "platform/adsim/SimulationReader.h"

namespace platform::notifications {

NotificationSimulation NotificationSimulation::Load(const adsim::SimulationFile& file) {
    NotificationSimulation sim;
    adsim::SimulationReader top(file.root, "");
    auto in = top.Section("notifications");
    if (!in) return sim;
    int permission = 0;
    // Index 0 keeps the default Allowed, 1 sets Denied, and 2 empties the optional, so the request
    // waits.
    in->Choice("permission", {"allowed", "denied", "wait"}, permission);
    if (permission == 1) sim.permission = PermissionStatus::Denied;
    if (permission == 2) sim.permission.reset();
    in->Seconds("permission_latency_s", sim.permissionLatency);
    std::string opened;
    in->Text("opened_from", opened);
    // Empty text counts as not opened from a notification.
    if (!opened.empty()) sim.openedFrom = opened;
    in->Finish();
    return sim;
}

}  // namespace platform::notifications
