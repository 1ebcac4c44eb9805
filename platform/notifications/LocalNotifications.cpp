/*
 * Keeps the registered channels and scheduled notifications in memory, logs each request to the
 * recorder and mirrors the whole state to a JSON file. Changes only set dirty_; the file is
 * written once at EndOfFrame, however many calls the frame made. Permission answers go through the
 * timeline, whose due jobs run at FrameStart, so a request is not answered inside the call that
 * made it.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/play/PlayHooks.h"
#include "engine/store/AtomicFile.h"
#include "platform/common/DataFile.h"
#include "platform/common/Utf8.h"

namespace platform::notifications {

namespace {
using Json = nlohmann::ordered_json;
}  // namespace

LocalNotifications& LocalNotifications::Current() {
    return engine::Engine::Current().GetSystem<LocalNotifications>();
}

LocalNotifications::LocalNotifications() : recorder_("notifications", kLogFileName) {
    engine::PlayHooks::Get().RegisterAction(kAnswerAction, [this](const std::string& argument) {
        auto status = PermissionFromName(argument);
        // The returned text is the action's error; an empty string means the answer was accepted.
        if (!status)
            return std::string("the answer must be \"allowed\", \"denied\" or \"denied_dont_ask_again\"");
        return AnswerPermission(*status) ? std::string() : std::string("no permission request is pending");
    });
}

const NotificationSimulation& LocalNotifications::simulation() {
    // Read on first use and kept, so later edits to the simulation file have no effect on this
    // object.
    if (!simulation_) simulation_ = NotificationSimulation::Load(adsim::SimulationFile::Read(false));
    return *simulation_;
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    recorder_.Add("register_channel", {{"id", Utf8::Repaired(channel.id)},
                                       {"name", Utf8::Repaired(channel.name)},
                                       {"description", Utf8::Repaired(channel.description)},
                                       {"importance", static_cast<int>(channel.importance)}});
    // The id identifies a channel: registering it again overwrites the entry in place, so the list
    // holds no duplicate ids and keeps its order.
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    dirty_ = true;
}

void LocalNotifications::CancelAllNotifications() {
    recorder_.Add("cancel_all", {{"cancelled", scheduled_.size()}});
    // nextId_ is left alone, so ids given out before the cancel are not used again.
    scheduled_.clear();
    dirty_ = true;
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    // A refused notification takes no id and leaves the state untouched, so nothing is written for
    // it; the caller sees -1. Channels must therefore be registered before anything is sent to
    // them.
    if (!known) {
        engine::Log::Error("Notifications: no channel '{}'; the notification is not scheduled", channelId);
        recorder_.Add("send", {{"channel", Utf8::Repaired(channelId)}, {"refused", true}});
        return -1;
    }
    const int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    recorder_.Add("send", {{"id", id},
                           {"channel", Utf8::Repaired(channelId)},
                           {"title", Utf8::Repaired(notification.title)},
                           {"fire_time_local", LocalText(notification.fireTime)}});
    dirty_ = true;
    return id;
}

std::optional<std::string> LocalNotifications::GetLastNotificationIntent() {
    const auto& opened = simulation().openedFrom;
    // The log tells a start without a notification (null) from one whose intent data is an empty
    // string.
    recorder_.Add("last_intent", {{"intent_data", opened ? Json(*opened) : Json(nullptr)}});
    return opened;
}

std::shared_ptr<PermissionRequest> LocalNotifications::RequestPermission() {
    auto request = std::make_shared<PermissionRequest>();
    recorder_.Add("request_permission");
    const auto& sim = simulation();
    // Without a scripted answer the request waits in pending_ until AnswerPermission is called,
    // for instance by the play action.
    if (!sim.permission) {
        pending_.push_back(request);
        return request;
    }
    // The job holds only a weak pointer, so the caller must keep the returned request; if it has
    // been dropped when the latency ends, nothing is answered or recorded. Requests waiting in
    // pending_ are kept alive by the list instead.
    timeline_.After(sim.permissionLatency, [this, weak = std::weak_ptr(request), status = *sim.permission] {
        if (auto r = weak.lock()) {
            r->Answer(status);
            recorder_.Add("permission_answer", {{"status", ToString(status)}});
        }
    });
    return request;
}

bool LocalNotifications::AnswerPermission(PermissionStatus status) {
    if (pending_.empty()) return false;
    // Emptying the list first means a second call before the next frame finds nothing pending and
    // returns false, so no request is answered twice.
    auto requests = std::move(pending_);
    pending_.clear();
    // A zero delay still goes through the timeline. All requests waiting at this moment get the
    // same status, and the batch leaves a single permission_answer record.
    timeline_.After(0, [this, requests = std::move(requests), status] {
        for (const auto& r : requests) r->Answer(status);
        recorder_.Add("permission_answer", {{"status", ToString(status)}});
    });
    return true;
}

LocalNotifications::~LocalNotifications() {
    // Saves changes made after the last EndOfFrame, which no later phase would write.
    if (dirty_) WriteState();
}

void LocalNotifications::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::EndOfFrame && dirty_) {
        dirty_ = false;
        WriteState();
    }
    // Timeline jobs run in this phase only; a change they make to the state reaches the file at
    // the same frame's EndOfFrame.
    if (phase != engine::FramePhase::FrameStart) return;
    timeline_.Tick();
    for (auto& job : timeline_.TakeDue()) job();
}

void LocalNotifications::WriteState() const {
    Json channels = Json::array();
    for (const auto& c : channels_)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", static_cast<int>(c.importance)}});
    Json scheduled = Json::array();
    for (const auto& s : scheduled_) {
        const Notification& n = s.notification;
        scheduled.push_back({{"id", s.id},
                             {"channel", s.channel},
                             {"title", n.title},
                             {"text", n.text},
                             {"fire_time_local", LocalText(n.fireTime)},
                             {"fire_time_utc", engine::Clock::ToIso(n.fireTime)},
                             {"repeat_s", n.repeatInterval ? Json(n.repeatInterval->count()) : Json(nullptr)},
                             {"small_icon", n.smallIcon},
                             {"large_icon", n.largeIcon},
                             {"intent_data", n.intentData ? Json(*n.intentData) : Json(nullptr)}});
    }
    Json state{{"channels", std::move(channels)}, {"scheduled", std::move(scheduled)}};
    // The strings here are the caller's own bytes, not repaired as in the log; the replace handler
    // substitutes invalid UTF-8, where the default one would make dump throw.
    engine::AtomicFile::Write(DataFile::Path(kStateFileName),
                              state.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace platform::notifications
