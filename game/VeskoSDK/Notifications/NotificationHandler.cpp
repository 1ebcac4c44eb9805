/*
 * Registers a channel whose id is the application's identifier, then hands the local-notification
 * service one notification for that channel.
 */
#include "game/VeskoSDK/Notifications/NotificationHandler.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "platform/notifications/LocalNotifications.h"

namespace Brasko {

std::string NotificationHandler::ChannelId() {
    return engine::Application::identifier();
}

void NotificationHandler::NotificationInitialize() {
    using namespace platform::notifications;
    LocalNotifications& service = LocalNotifications::Current();
    service.RegisterNotificationChannel({.id = ChannelId(),
                                         .name = kChannelTitle,
                                         .description = kChannelDescription,
                                         .importance = Importance::Default});
    Notification notification;
    notification.title = kTitle;
    notification.text = kText;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    // This adds 24 elapsed hours to the instant, not a civil day, so across a daylight-saving
    // change the notification fires an hour earlier or later on the wall clock.
    notification.fireTime = engine::Clock::Now() + std::chrono::hours(24);
    service.SendNotification(notification, ChannelId());
}

}  // namespace Brasko
