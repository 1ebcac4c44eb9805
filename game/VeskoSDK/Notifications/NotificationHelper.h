#pragma once
// A thin layer over the local-notification service (platform::notifications::LocalNotifications):
// the game's one channel "channel_id", cancel all, the permission request (polled once a frame until
// it is no longer pending), sending a notification a time span from now, and the intent data of the
// notification that opened the app. `Instance()` is the last helper created in this world.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "platform/notifications/NotificationTypes.h"
#include "platform/notifications/PermissionRequest.h"

class NotificationHelper : public engine::Component {
  public:
    using PermissionStatus = platform::notifications::PermissionStatus;

    static NotificationHelper* Instance();

    static constexpr const char* channelID = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";

    // Registers the channel on the first call only; cancels every notification of the app when
    // `cancelPendingNotifications`; then asks for the permission (no callback).
    void Initialize(bool cancelPendingNotifications);
    // Asks for the permission; `completeMethod` (may be empty) gets the final status.
    void RequestPermision(std::function<void(PermissionStatus)> completeMethod);
    engine::Routine RequestNotificationPermission(std::function<void(PermissionStatus)> completeMethod);
    // The last request was allowed; false before any request.
    bool IsPermissionGranted() const;
    // Schedules a notification `timeDelayFromNow` from now on the channel; icons only with a small
    // icon; the intent data when given; repeats when `repeatInterval` is given.
    void SendNotification(const std::string& title, const std::string& text,
                          std::chrono::nanoseconds timeDelayFromNow,
                          const std::optional<std::string>& smallIcon = {},
                          const std::optional<std::string>& largeIcon = {},
                          const std::optional<std::string>& customData = std::string(),
                          std::optional<std::chrono::seconds> repeatInterval = {});
    // The intent data of the notification that opened the app; nullopt when it was not opened from one.
    std::optional<std::string> AppWasOpenFromNotification() const;

    bool initialized() const { return initialized_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool initialized_ = false;
    std::shared_ptr<platform::notifications::PermissionRequest> request;
};
