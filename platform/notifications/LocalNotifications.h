#pragma once
// Stand-in for the Android local-notification service: channels, scheduled notifications, cancel
// all, the permission request and the notification that opened the app. One per engine (an engine
// system), made on first use; scripted by the "notifications" section of `ads_simulation.json`.
//
// What is pending is kept in `notifications.json` in the data folder, rewritten atomically at the end
// of a frame that changed it (and when the engine ends), so thirty sends cost one write: the channels, and
// each scheduled notification with its id, channel, title, text, fire time (local civil time and UTC), repeat
// interval, icons and intent data. Every call is also recorded (recorder(), `notifications.jsonl`). A send on
// a channel never registered is refused (logged, recorded, -1), as the service refuses it. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/adsim/Timeline.h"
#include "platform/common/Recorder.h"
#include "platform/notifications/NotificationSimulation.h"
#include "platform/notifications/NotificationTypes.h"
#include "platform/notifications/PermissionRequest.h"

namespace platform::notifications {

class LocalNotifications : public engine::EngineSystem {
  public:
    static LocalNotifications& Current();

    LocalNotifications();
    ~LocalNotifications() override;

    void RegisterNotificationChannel(const NotificationChannel& channel);
    void CancelAllNotifications();
    // Schedules `notification` on `channelId`; its id, or -1 when refused.
    int SendNotification(const Notification& notification, const std::string& channelId);
    // The intent data of the notification that opened the app; nullopt when it was not opened from one.
    std::optional<std::string> GetLastNotificationIntent();
    // A new permission request; it answers in a later frame (or when a script answers it).
    std::shared_ptr<PermissionRequest> RequestPermission();
    // Answers the pending requests (a script's action); false when none is pending.
    bool AnswerPermission(PermissionStatus status);

    struct Scheduled {
        int id = 0;
        std::string channel;
        Notification notification;
    };
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const NotificationSimulation& simulation();
    Recorder& recorder() { return recorder_; }

    void OnPhase(engine::FramePhase phase) override;

    static constexpr const char* kStateFileName = "notifications.json";
    static constexpr const char* kLogFileName = "notifications.jsonl";
    static constexpr const char* kAnswerAction = "answer-notification-permission";

  private:
    void WriteState() const;

    Recorder recorder_;
    adsim::Timeline timeline_;
    std::optional<NotificationSimulation> simulation_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    std::vector<std::shared_ptr<PermissionRequest>> pending_;
    int nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace platform::notifications
