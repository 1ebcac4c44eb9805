#pragma once
// The daily reminders. Before its first frame it waits, a frame at a time, until consent has been
// handled and the advert layer started (AdManager's GdprSuccess); then it asks the helper to cancel
// every pending notification and schedules thirty reminders, one a day for the next thirty days.
// Reminder i fires at the launch's hour of day, shifted by +1, -1, +2, -2 hours for i mod 4 = 1, 2,
// 3, 0, on the whole hour: from one snapshot of the launch time (local civil time) with its minutes
// and seconds cleared (the fraction kept), plus i days, plus the shift. Each takes a title and text
// drawn uniformly from the config; a send that fails is logged as an error and the next one goes on.

#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/VeskoSDK/Notifications/LocalDateTime.h"
#include "game/VeskoSDK/Notifications/NotificationConfig.h"

class NotificationManager : public engine::Component {
  public:
    // Set by the builder: the texts (the asset "NotificationConfig" when unset).
    const NotificationConfig* _data = nullptr;
    // Whether consent is done (AdManager::Instance()->GdprSuccess() unless a test puts another).
    std::function<bool()> gdprSuccess;

    void ScheduleNotification();
    // The fire time of reminder `day` (1..30) for a launch at `launch`.
    static LocalDateTime GetFireTime(const LocalDateTime& launch, int day);
    // The hour shift of reminder `day`.
    static int HourShift(int day);

    static constexpr int kReminderDays = 30;

  protected:
    void Start() override;

  private:
    engine::Routine WaitForConsent();
    bool GdprDone() const;
    void SendNotification(const LocalDateTime& fireTime, engine::DateTime now);
};
