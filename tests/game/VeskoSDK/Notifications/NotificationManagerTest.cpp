// The daily reminders: the fire-time table on the civil calendar, the gate on consent, what the
// service is asked in which order, the texts drawn, and the permission request.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Notifications/LocalDateTime.h"
#include "game/VeskoSDK/Notifications/NotificationConfig.h"
#include "game/VeskoSDK/Notifications/NotificationHandler.h"
#include "game/VeskoSDK/Notifications/NotificationHelper.h"
#include "game/VeskoSDK/Notifications/NotificationManager.h"
#include "platform/StandInTestWorld.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using platform::notifications::LocalNotifications;
using platform::notifications::PermissionStatus;

// Shortens the table rows; the fraction is given in milliseconds and is zero when left out.
LocalDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return {y, mo, d, h, mi, s, std::chrono::milliseconds(ms)};
}

// One row of the table: a launch time, the number of days after it, and the local time at which
// that day's reminder has to fire.
struct FireCase {
    const char* name;
    LocalDateTime launch;
    int day;
    LocalDateTime fires;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of FireCase.
void PrintTo(const FireCase& c, std::ostream* os) {
    *os << c.name << " day " << c.day;
}

class FireTimeTable : public ::testing::TestWithParam<FireCase> {};

TEST_P(FireTimeTable, OnTheWholeHourShiftedFromTheLaunchHour) {
    // Compared as text, so a failing row prints two readable times.
    EXPECT_EQ(NotificationManager::GetFireTime(GetParam().launch, GetParam().day).ToText(),
              GetParam().fires.ToText());
}

// The hour shift in these rows repeats every four days: +1, -1, +2, -2. Day 30 leaves a remainder
// of 2, so it takes the second shift: 14 - 1 = 13:00 on 9 April. The shift is applied to the
// launch hour and the minutes and seconds are dropped; an hour outside 0 to 23 moves the date.
INSTANTIATE_TEST_SUITE_P(
    Reminders, FireTimeTable,
    ::testing::Values(
        // The 10th at 14:37:20: +1, -1, +2, -2, +1 hours on the next five days, the fraction kept.
        FireCase{"Tenth", At(2027, 3, 10, 14, 37, 20, 250), 1, At(2027, 3, 11, 15, 0, 0, 250)},
        FireCase{"Tenth", At(2027, 3, 10, 14, 37, 20, 250), 2, At(2027, 3, 12, 13, 0, 0, 250)},
        FireCase{"Tenth", At(2027, 3, 10, 14, 37, 20, 250), 3, At(2027, 3, 13, 16, 0, 0, 250)},
        FireCase{"Tenth", At(2027, 3, 10, 14, 37, 20, 250), 4, At(2027, 3, 14, 12, 0, 0, 250)},
        FireCase{"Tenth", At(2027, 3, 10, 14, 37, 20, 250), 5, At(2027, 3, 15, 15, 0, 0, 250)},
        FireCase{"Tenth", At(2027, 3, 10, 14, 37, 20, 250), 30, At(2027, 4, 9, 13, 0, 0, 250)},
        // 23:xx: hour 24 is 00:00 of the day after the target, hour 25 is 01:00.
        FireCase{"LateEvening", At(2027, 3, 10, 23, 41, 5), 1, At(2027, 3, 12, 0, 0, 0)},
        FireCase{"LateEvening", At(2027, 3, 10, 23, 41, 5), 2, At(2027, 3, 12, 22, 0, 0)},
        FireCase{"LateEvening", At(2027, 3, 10, 23, 41, 5), 3, At(2027, 3, 14, 1, 0, 0)},
        // 00:xx: hour -1 is 23:00 of the day before the target.
        FireCase{"JustAfterMidnight", At(2027, 3, 10, 0, 20, 0), 2, At(2027, 3, 11, 23, 0, 0)},
        // The 28th of a 31-day month: day 5 is the 2nd of the next month.
        FireCase{"EndOfMonth", At(2027, 1, 28, 10, 15, 0), 5, At(2027, 2, 2, 11, 0, 0)},
        FireCase{"EndOfMonth", At(2027, 1, 28, 10, 15, 0), 4, At(2027, 2, 1, 8, 0, 0)},
        // 15 February of a common year runs into March on the right days.
        FireCase{"MidFebruary", At(2027, 2, 15, 9, 30, 0), 13, At(2027, 2, 28, 10, 0, 0)},
        FireCase{"MidFebruary", At(2027, 2, 15, 9, 30, 0), 14, At(2027, 3, 1, 8, 0, 0)},
        FireCase{"MidFebruaryLeapYear", At(2028, 2, 15, 9, 30, 0), 14, At(2028, 2, 29, 8, 0, 0)},
        // 30 January: no day is skipped or repeated across the short month.
        FireCase{"ThirtiethOfJanuary", At(2027, 1, 30, 8, 0, 0), 1, At(2027, 1, 31, 9, 0, 0)},
        FireCase{"ThirtiethOfJanuary", At(2027, 1, 30, 8, 0, 0), 2, At(2027, 2, 1, 7, 0, 0)},
        FireCase{"ThirtiethOfJanuary", At(2027, 1, 30, 8, 0, 0), 29, At(2027, 2, 28, 9, 0, 0)},
        FireCase{"ThirtiethOfJanuary", At(2027, 1, 30, 8, 0, 0), 30, At(2027, 3, 1, 7, 0, 0)},
        FireCase{"NewYearsEve", At(2026, 12, 31, 12, 5, 0), 1, At(2027, 1, 1, 13, 0, 0)}),
    [](const ::testing::TestParamInfo<FireCase>& p) {
        // Gives names such as TenthDay1. GoogleTest needs them unique and alphanumeric, so a new
        // row must not repeat a name together with its day.
        return std::string(p.param.name) + "Day" + std::to_string(p.param.day);
    });

TEST(FireTimes, ThirtyDaysAreThirtyDistinctDaysInOrder) {
    // The launches are chosen for their edges: one runs across a short February, one at 23:59:59
    // pushes hours past midnight, and one at 00:00 pulls them back to the day before.
    for (const LocalDateTime& launch :
         {At(2027, 1, 30, 8, 0, 0), At(2027, 2, 15, 23, 59, 59), At(2027, 3, 10, 0, 0, 0)}) {
        std::vector<std::string> fires;
        for (int day = 1; day <= NotificationManager::kReminderDays; ++day)
            fires.push_back(NotificationManager::GetFireTime(launch, day).ToText());
        // Sorted and without duplicates together mean strictly rising fire times. That concerns
        // moments, not dates: a launch in the 23rd hour of 10 March fires day 1 at 00:00 and day 2
        // at 22:00, both on 12 March. The check relies on ToText strings sorting as the times do.
        EXPECT_TRUE(std::is_sorted(fires.begin(), fires.end())) << launch.ToText();
        EXPECT_EQ(std::set<std::string>(fires.begin(), fires.end()).size(), fires.size()) << launch.ToText();
    }
}

class NotificationScheduleTest : public StandInTest {
  protected:
    // Fire times are counted from the current time, so the clock stands still at a known launch
    // for the whole test.
    void SetUp() override { engine::Clock::Freeze(kLaunch); }
    // The frozen clock is global state and has to be released for the tests that follow.
    void TearDown() override { engine::Clock::Reset(); }

    // The helper and the manager on one object, as the advert layer carries them.
    NotificationManager* Build(const NotificationConfig* config) {
        engine::ConstructionScope scope;
        auto* object = engine::SceneObject::Create("Notifications");
        helper = object->AddComponent<NotificationHelper>();
        auto* manager = object->AddComponent<NotificationManager>();
        // The config is handed over by pointer, so the caller has to keep it alive while the
        // manager runs.
        manager->_data = config;
        // Reads the member on each call instead of copying it, so a test can give consent after
        // Build and the manager sees it in a later frame.
        manager->gdprSuccess = [this] { return consented; };
        return manager;
    }
    // Reduces the service's records to their operation names, in call order, for comparing a whole
    // sequence at once.
    static std::vector<std::string> Ops() {
        std::vector<std::string> ops;
        for (const auto& r : LocalNotifications::Current().recorder().Records()) ops.push_back(r.op);
        return ops;
    }

    // The same 14:37:20.250 as the "Tenth" rows above. It is given in UTC and converted with
    // FromInstant where a test needs local time, so the expectations follow the time zone of the
    // machine.
    static inline const engine::DateTime kLaunch =
        engine::Clock::FromIso("2027-03-10T14:37:20Z").value() + std::chrono::milliseconds(250);
    NotificationConfig texts = NotificationConfig::FromJsonText(
        R"({"_notiContents": [{"Tittle": "A", "Des": "a"}, {"Tittle": "B", "Des": "b"}, {"Tittle": "C", "Des": "c"}]})");
    NotificationHelper* helper = nullptr;
    // Consent starts out withheld; the gate set in Build looks at this flag.
    bool consented = false;
    engine::LogCapture log;
};

TEST_F(NotificationScheduleTest, NothingHappensBeforeConsentThenCancelAllAndThirtySendsInOrder) {
    Build(&texts);
    Frames(30);
    EXPECT_TRUE(Ops().empty()) << "nothing is cancelled or scheduled before consent";
    consented = true;
    // One frame with consent is enough for the whole sequence, from registering the channel to the
    // last send.
    Frames(1);
    // cancel_all has to come before the sends, or it would remove the reminders just scheduled.
    // The permission request goes out before them too, and the sends do not wait for its answer.
    std::vector<std::string> expected{"register_channel", "cancel_all", "request_permission"};
    expected.insert(expected.end(), 30, "send");
    EXPECT_EQ(Ops(), expected);

    const auto& scheduled = LocalNotifications::Current().scheduled();
    ASSERT_EQ(scheduled.size(), 30u);
    const LocalDateTime launch = LocalDateTime::FromInstant(kLaunch);
    std::set<std::string> titles;
    for (int day = 1; day <= 30; ++day) {
        // Reminders are kept in sending order, so day 1 is at index 0.
        const auto& n = scheduled[day - 1];
        EXPECT_EQ(n.channel, "channel_id");
        EXPECT_EQ(LocalDateTime::FromInstant(n.notification.fireTime).ToText(),
                  NotificationManager::GetFireTime(launch, day).ToText());
        EXPECT_EQ(n.notification.intentData, std::string());
        EXPECT_TRUE(n.notification.smallIcon.empty() && !n.notification.repeatInterval);
        titles.insert(n.notification.title);
    }
    // No seed is set in this test. One given title is missed with a chance of (2/3)^30, about 5 in
    // a million, so roughly 16 in a million for any of the three.
    EXPECT_EQ(titles, (std::set<std::string>{"A", "B", "C"})) << "30 uniform draws of 3 reach each one";

    const auto& channels = LocalNotifications::Current().channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channel_id");
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(static_cast<int>(channels[0].importance), 4);

    // The saved state is read one frame after the sends, and it has to agree with what the service
    // holds in memory.
    Frames(1);
    auto state = nlohmann::json::parse(data.Read("notifications.json"));
    ASSERT_EQ(state["scheduled"].size(), 30u);
    EXPECT_EQ(state["scheduled"][0]["fire_time_local"], NotificationManager::GetFireTime(launch, 1).ToText());
    EXPECT_EQ(state["channels"][0]["id"], "channel_id");
}

TEST_F(NotificationScheduleTest, TheChannelIsRegisteredOnceAndEveryInitializeCancels) {
    Build(&texts);
    // The argument decides about cancelling: the two calls with true send two cancel_all, the one
    // with false sends none. The channel is registered by the first call only, while permission is
    // asked for in all three. No frame runs here, so the manager adds nothing to these counts.
    helper->Initialize(true);
    helper->Initialize(true);
    helper->Initialize(false);
    auto count = [](const char* op) { return LocalNotifications::Current().recorder().Records(op).size(); };
    EXPECT_EQ(count("register_channel"), 1u);
    EXPECT_EQ(count("cancel_all"), 2u);
    EXPECT_EQ(count("request_permission"), 3u);
    EXPECT_TRUE(helper->initialized());
}

TEST_F(NotificationScheduleTest, WithoutTextsEveryReminderIsAnErrorAndNothingIsScheduled) {
    NotificationConfig none;
    Build(&none);
    consented = true;
    Frames(1);
    EXPECT_TRUE(LocalNotifications::Current().scheduled().empty());
    // One error for each of the 30 days: a missing text skips that reminder and the loop goes on
    // to the next.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 30);
    EXPECT_TRUE(log.Contains("there are no reminder texts"));
}

TEST_F(NotificationScheduleTest, TheSameSeedDrawsTheSameTexts) {
    // Each draw seeds the generator again and builds a new manager beside any earlier one. The
    // second result can only equal the first if the earlier manager does not schedule again.
    auto draw = [this] {
        engine::Random::InitState(42);
        Build(&texts);
        consented = true;
        Frames(1);
        std::vector<std::string> titles;
        for (const auto& n : LocalNotifications::Current().scheduled())
            titles.push_back(n.notification.title);
        // Clears the service, so the next draw collects its own titles and not these as well.
        LocalNotifications::Current().CancelAllNotifications();
        return titles;
    };
    const auto first = draw();
    EXPECT_EQ(first.size(), 30u);
    EXPECT_EQ(draw(), first);
}

TEST_F(NotificationScheduleTest, PermissionIsAllowedInALaterFrameAndFalseBeforeAnyRequest) {
    Build(&texts);
    EXPECT_FALSE(helper->IsPermissionGranted()) << "no request yet";
    std::optional<PermissionStatus> answer;
    helper->RequestPermision([&](PermissionStatus s) { answer = s; });
    // The callback must not run inside the request itself; callers have to cope with an answer
    // that comes frames later.
    EXPECT_FALSE(answer) << "pending while the request is open";
    Frames(2);
    EXPECT_EQ(answer, PermissionStatus::Allowed);
    EXPECT_TRUE(helper->IsPermissionGranted());
}

TEST_F(NotificationScheduleTest, AScriptAnswersAWaitingRequestAndNamesTheOpeningNotification) {
    // "wait" keeps the request open until the test answers it, and "opened_from" names the
    // notification that is said to have started the app.
    data.Write("ads_simulation.json", R"({"notifications": {"permission": "wait", "opened_from": "daily"}})");
    Build(&texts);
    std::optional<PermissionStatus> answer;
    helper->RequestPermision([&](PermissionStatus s) { answer = s; });
    Frames(10);
    EXPECT_FALSE(answer) << "waits for the script";
    // Returns true here, with a request open to be answered. The callback is checked only after
    // further frames.
    EXPECT_TRUE(LocalNotifications::Current().AnswerPermission(PermissionStatus::Denied));
    Frames(2);
    EXPECT_EQ(answer, PermissionStatus::Denied);
    EXPECT_FALSE(helper->IsPermissionGranted());
    EXPECT_EQ(helper->AppWasOpenFromNotification(), "daily");
}

TEST_F(NotificationScheduleTest, NotOpenedFromANotificationByDefault) {
    Build(&texts);
    // The result is an absent value and not an empty name, so callers can tell the two apart.
    EXPECT_EQ(helper->AppWasOpenFromNotification(), std::nullopt);
}

TEST(NotificationConfigTest, BadEntriesAreLeftOutAndTheGoodOnesKept) {
    engine::LogCapture log;
    auto config = NotificationConfig::FromJsonText(
        R"({"_notiContents": [{"Tittle": "A", "Des": "a"}, {"Tittle": 3, "Des": "b"}, "x", {"Tittle": "C", "Des": "c"}]})");
    // Of the four entries, the one with a number as its title and the bare string are dropped. The
    // good ones keep their order, so "C" moves up to index 1.
    ASSERT_EQ(config.NotiContents().size(), 2u);
    EXPECT_EQ(config.NotiContents()[1].Tittle, "C");
    EXPECT_TRUE(log.Contains("2 entries left out"));
    // Text that does not parse gives an empty config instead of an exception.
    EXPECT_TRUE(NotificationConfig::FromJsonText("not json").NotiContents().empty());
}

}  // namespace

namespace {

// Needs no helper or manager, only the fixture's frozen clock and the service. The channel id is
// the application identifier here, not "channel_id".
TEST_F(NotificationScheduleTest, TheOlderHandlerSchedulesOneReminderADayAheadOnTheAppsChannel) {
    Brasko::NotificationHandler::NotificationInitialize();
    const auto& service = LocalNotifications::Current();
    ASSERT_EQ(service.channels().size(), 1u);
    EXPECT_EQ(service.channels()[0].id, engine::Application::identifier());
    ASSERT_EQ(service.scheduled().size(), 1u);
    const auto& n = service.scheduled()[0].notification;
    // Exactly 24 hours after the launch, so 14:37:20.250 on the next day in UTC, without the hour
    // shift and rounding of GetFireTime.
    EXPECT_EQ(n.fireTime, kLaunch + std::chrono::hours(24));
    EXPECT_EQ(n.smallIcon, Brasko::NotificationHandler::kSmallIcon);
    EXPECT_EQ(n.largeIcon, Brasko::NotificationHandler::kLargeIcon);
}

}  // namespace
