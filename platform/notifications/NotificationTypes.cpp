/*
 * Gives permission statuses their recorded names, reads the names of answers back, and writes a
 * date-time as local civil text with milliseconds.
 */
#include "platform/notifications/NotificationTypes.h"

#include <ctime>

#include <fmt/format.h>

namespace platform::notifications {

std::string_view ToString(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested:
            return "not_requested";
        case PermissionStatus::Allowed:
            return "allowed";
        case PermissionStatus::Denied:
            return "denied";
        case PermissionStatus::DeniedDontAskAgain:
            return "denied_dont_ask_again";
        case PermissionStatus::RequestPending:
            return "pending";
    }
    // Reached only by a value outside the enumerators.
    return "not_requested";
}

std::optional<PermissionStatus> PermissionFromName(std::string_view name) {
    // Only final answers are matched, so "pending" and "not_requested" give nullopt, as an unknown
    // name does.
    for (auto s : {PermissionStatus::Allowed, PermissionStatus::Denied, PermissionStatus::DeniedDontAskAgain})
        if (ToString(s) == name) return s;
    return std::nullopt;
}

std::string LocalText(engine::DateTime t) {
    using namespace std::chrono;
    // Rounding down keeps the milliseconds in 0 to 999 even before the epoch: -0.25 s becomes
    // second -1 plus 750 ms.
    const auto whole = floor<seconds>(t);
    const auto millis = duration_cast<milliseconds>(t - whole).count();
    const std::time_t seconds = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
}

}  // namespace platform::notifications
