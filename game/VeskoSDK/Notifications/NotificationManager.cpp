/*
 * Schedules the daily reminders once consent is done. Start picks the texts and launches a routine
 * that waits on GdprDone, initialises the helper and calls ScheduleNotification, which computes
 * each fire time from one launch time and sends it through the helper.
 */
#include "game/VeskoSDK/Notifications/NotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Notifications/NotificationHelper.h"

void NotificationManager::Start() {
    // A config set before Start is kept; the asset is loaded just for an unset pointer.
    if (!_data) _data = &NotificationConfig::Load();
    StartRoutine(WaitForConsent());
}

bool NotificationManager::GdprDone() const {
    if (gdprSuccess) return gdprSuccess();
    auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance();
    // A missing AdManager counts as consent not done, so the routine goes on waiting.
    return ads && ads->GdprSuccess();
}

engine::Routine NotificationManager::WaitForConsent() {
    Tolvarin::Runtime::WaitForMember<NotificationManager> consent{this, &NotificationManager::GdprDone};
    co_await consent;
    auto* helper = NotificationHelper::Instance();
    if (!helper) {
        engine::Log::Error("NotificationManager: no NotificationHelper; no reminders are scheduled");
        co_return;
    }
    // This must come before scheduling: it cancels the reminders of an earlier launch, and in the
    // other order it would cancel the new ones. The permission answer is not awaited.
    helper->Initialize(true);
    ScheduleNotification();
}

int NotificationManager::HourShift(int day) {
    switch (day % 4) {
        case 1:
            return 1;
        case 2:
            return -1;
        case 3:
            return 2;
        default:
            return -2;
    }
}

LocalDateTime NotificationManager::GetFireTime(const LocalDateTime& launch, int day) {
    // For a launch on 10 January at 22:41:17, reminder 3 starts from 22:00, moves to 13 January
    // 22:00, and its shift of +2 gives 14 January 00:00.
    return launch.StartOfHour().AddDays(day).AddHours(HourShift(day));
}

void NotificationManager::ScheduleNotification() {
    const engine::DateTime now = engine::Clock::Now();
    const LocalDateTime launch = LocalDateTime::FromInstant(now);
    for (int day = 1; day <= kReminderDays; ++day) SendNotification(GetFireTime(launch, day), now);
}

void NotificationManager::SendNotification(const LocalDateTime& fireTime, engine::DateTime now) {
    static const std::vector<NotiContent> kNone;
    const std::vector<NotiContent>& contents = _data ? _data->NotiContents() : kNone;
    auto* helper = NotificationHelper::Instance();
    if (contents.empty() || !helper) {
        engine::Log::Error(
            "NotificationManager: the reminder for {} is not sent: {}", fireTime.ToText(),
            contents.empty() ? "there are no reminder texts" : "there is no NotificationHelper");
        return;
    }
    // The empty check above guarantees a non-empty range. Draws are independent, so the same text
    // can come up on several days.
    const NotiContent& content = contents[engine::Random::Range(0, static_cast<int>(contents.size()))];
    helper->SendNotification(content.Tittle, content.Des, fireTime.ToInstant() - now, std::nullopt,
                             std::nullopt, std::string());
}
