#pragma once
// An older, self-contained reminder that nothing in the game calls: it registers a channel named
// after the application's identifier and schedules one notification a day ahead, with texts and
// icon names of its own.

#include <string>

namespace Brasko {

class NotificationHandler {
  public:
    static void NotificationInitialize();

    static constexpr const char* kTitle = "We miss you!";
    static constexpr const char* kText = "Come back and play again.";
    static constexpr const char* kChannelTitle = "Reminders";
    static constexpr const char* kChannelDescription = "A reminder to come back";
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";

    // The channel's id: the application's identifier, read when asked.
    static std::string ChannelId();
};

}  // namespace Brasko
