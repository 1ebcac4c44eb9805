/*
 * Passes the game's notification calls on to the local-notification service under one channel id.
 * Initialize registers that channel, optionally cancels what is scheduled, and starts a routine
 * that polls the permission request. The latest request stays in a member, which is where
 * IsPermissionGranted finds its answer. The current helper sits in an engine slot, filled on Awake
 * and emptied on OnDestroy.
 */
#include "game/VeskoSDK/Notifications/NotificationHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "platform/notifications/LocalNotifications.h"

using platform::notifications::LocalNotifications;
using platform::notifications::PermissionStatus;

namespace {
struct Statics {
    engine::Ref<NotificationHelper> instance;
};
Statics& S() {
    return engine::Engine::Current().slots().Get<Statics>();
}

// Holds the request the routine polls, so the wait reads no member of a helper that may be gone.
struct PendingRequest {
    std::shared_ptr<platform::notifications::PermissionRequest> request;
    bool Pending() const { return request->Status() == PermissionStatus::RequestPending; }
};
}  // namespace

NotificationHelper* NotificationHelper::Instance() {
    return S().instance.Get();
}

void NotificationHelper::Awake() {
    S().instance = this;
}

void NotificationHelper::OnDestroy() {
    // If another helper has woken since, the slot holds that one, and destroying this older helper
    // must not clear it.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    LocalNotifications& service = LocalNotifications::Current();
    // The flag guards the channel alone; cancelling and asking for permission happen again on each
    // call.
    if (!initialized_) {
        service.RegisterNotificationChannel({.id = channelID,
                                             .name = kChannelName,
                                             .description = kChannelDescription,
                                             .importance = platform::notifications::Importance::High});
        initialized_ = true;
    }
    if (cancelPendingNotifications) service.CancelAllNotifications();
    RequestPermision({});
}

void NotificationHelper::RequestPermision(std::function<void(PermissionStatus)> completeMethod) {
    StartRoutine(RequestNotificationPermission(std::move(completeMethod)));
}

engine::Routine NotificationHelper::RequestNotificationPermission(
    std::function<void(PermissionStatus)> completeMethod) {
    // The member serves IsPermissionGranted, while the routine polls its own copy. A second
    // request replaces the member, and the first routine still waits for, and reports, the request
    // it started with.
    request = LocalNotifications::Current().RequestPermission();
    PendingRequest pending{request};
    while (pending.Pending()) co_await engine::NextFrame{};
    if (completeMethod) completeMethod(pending.request->Status());
}

bool NotificationHelper::IsPermissionGranted() const {
    // The pointer is null until the first request. A newer request replaces an allowed one, so
    // this can turn false again while that request is pending.
    return request && request->Status() == PermissionStatus::Allowed;
}

void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          std::chrono::nanoseconds timeDelayFromNow,
                                          const std::optional<std::string>& smallIcon,
                                          const std::optional<std::string>& largeIcon,
                                          const std::optional<std::string>& customData,
                                          std::optional<std::chrono::seconds> repeatInterval) {
    platform::notifications::Notification notification;
    notification.title = title;
    notification.text = text;
    if (repeatInterval) notification.repeatInterval = repeatInterval;
    if (smallIcon) {
        notification.smallIcon = *smallIcon;
        // A large icon passed without a small one is ignored, because this sits inside the
        // small-icon branch.
        notification.largeIcon = largeIcon.value_or("");
    }
    if (customData) notification.intentData = *customData;
    // The cast converts nanoseconds to the clock's own tick and drops any remainder if that tick
    // is coarser.
    notification.fireTime =
        engine::Clock::Now() + std::chrono::duration_cast<engine::DateTime::duration>(timeDelayFromNow);
    LocalNotifications::Current().SendNotification(notification, channelID);
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    return LocalNotifications::Current().GetLastNotificationIntent();
}
