// The local-notification stand-in: sends need a registered channel, cancel all empties the
// schedule, and `notifications.json` holds what is pending after the frame that changed it.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/StandInTestWorld.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using namespace platform::notifications;

// Each test gets a fresh log capture, already in place when the test body makes its first send.
class LocalNotificationsTest : public StandInTest {
  protected:
    static LocalNotifications& service() { return LocalNotifications::Current(); }
    // The reminders differ in title alone; the fixed fire time lets the schedule test compare the
    // exact ISO text written to the file.
    static Notification Reminder(const char* title) {
        Notification n;
        n.title = title;
        n.text = "text";
        n.fireTime = engine::Clock::FromIso("2027-01-04T15:00:00Z").value();
        n.intentData = std::string();
        return n;
    }
    engine::LogCapture log;
};

TEST_F(LocalNotificationsTest, ASendNeedsItsChannelAndCancelAllEmptiesTheSchedule) {
    // The refused send returns -1 and uses up no id: the next two, after registration, get 1 and
    // 2.
    EXPECT_EQ(service().SendNotification(Reminder("early"), "channel_id"), -1);
    EXPECT_TRUE(log.Contains("no channel 'channel_id'"));
    service().RegisterNotificationChannel(
        {"channel_id", "Default Channel", "Generic notifications", Importance::High});
    EXPECT_EQ(service().SendNotification(Reminder("one"), "channel_id"), 1);
    EXPECT_EQ(service().SendNotification(Reminder("two"), "channel_id"), 2);
    Frames(1);
    auto state = nlohmann::json::parse(data.Read("notifications.json"));
    // Two entries, not three: the send refused for lack of a channel left nothing in the schedule.
    ASSERT_EQ(state["scheduled"].size(), 2u);
    EXPECT_EQ(state["scheduled"][1]["title"], "two");
    EXPECT_EQ(state["scheduled"][1]["fire_time_utc"], "2027-01-04T15:00:00Z");
    // The file stores importance as a number, and High has to come out as 4.
    EXPECT_EQ(state["channels"][0]["importance"], 4);

    service().CancelAllNotifications();
    EXPECT_TRUE(service().scheduled().empty());
    Frames(1);
    EXPECT_TRUE(nlohmann::json::parse(data.Read("notifications.json"))["scheduled"].empty());
}

TEST_F(LocalNotificationsTest, TextThatIsNotUtf8StillReachesTheFile) {
    service().RegisterNotificationChannel({"channel_id", "Default Channel", "", Importance::High});
    // The byte 0xFF occurs nowhere in valid UTF-8 and nlohmann's parser throws on it, so the parse
    // below works only if the raw byte stayed out of the file.
    service().SendNotification(Reminder("bad \xff text"), "channel_id");
    Frames(1);
    auto state = nlohmann::json::parse(data.Read("notifications.json"));
    EXPECT_EQ(state["scheduled"].size(), 1u);
}

TEST_F(LocalNotificationsTest, ARequestIsPendingUntilALaterFrameAndDeniedWhenScripted) {
    data.Write("ads_simulation.json",
               R"({"notifications": {"permission": "denied", "permission_latency_s": 0.05}})");
    auto request = service().RequestPermission();
    EXPECT_EQ(request->Status(), PermissionStatus::RequestPending);
    Frames(1);
    // The scripted 0.05 s must outlast the first frame and run out within four frames in total; a
    // change to the frame step or the latency has to keep both true.
    EXPECT_EQ(request->Status(), PermissionStatus::RequestPending);
    Frames(3);
    EXPECT_EQ(request->Status(), PermissionStatus::Denied);
}

}  // namespace
