#pragma once
// The values of the local-notification stand-in: a channel, a notification to schedule, the
// permission status, and their names in the records.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace platform::notifications {

// The channel importance levels of the Android service.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    engine::DateTime fireTime{};
    std::optional<std::chrono::seconds> repeatInterval;
    // Empty: the service's default icon.
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::string> intentData;
};

// The service's permission status values.
enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4
};

std::string_view ToString(PermissionStatus status);
std::optional<PermissionStatus> PermissionFromName(std::string_view name);
// A date-time as local civil time, "2027-01-04T15:00:00.250" (milliseconds).
std::string LocalText(engine::DateTime t);

}  // namespace platform::notifications
