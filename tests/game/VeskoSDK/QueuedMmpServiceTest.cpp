/*
 * Exercises a queue placed in front of the real attribution service: calls made early are held in
 * order, Attach replays them, and later calls pass straight through. The recording service turns
 * the calls it gets into short lines of text, so order and arguments can be compared in one step,
 * and a variant of it throws for one event name. No frames are run; the effects are checked as
 * soon as each call returns. Tests that count log lines create their capture before the queue is
 * used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/QueuedMmpService.h"

using namespace VeskoSDK::Ads;
using Runtime::AnalyticServices::MmpService;
using Runtime::AnalyticServices::QueuedMmpService;

namespace {

class RecordingMmp : public MmpService {
  public:
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    // Not recorded as a call, so asking for the id leaves the compared sequence alone.
    std::string GetUserID() override { return "install-1"; }
    void TrackAdEvent(Core::AdService::AdValue v) override { calls.push_back("revenue " + v.adNetwork); }
    void TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine v) override {
        // The question mark tells this kind of revenue from the ordinary one in the recorded text.
        calls.push_back("revenue? " + v.adType);
    }
    void TrackCustomEvent(const std::string& key, std::optional<EventValues> values, bool prefix) override {
        // Keeps the number of values and not their content: one pair gives "with 1", and no values
        // add nothing.
        calls.push_back((prefix ? "af_" : "") + key +
                        (values ? " with " + std::to_string(values->size()) : ""));
    }
};

TEST(QueuedMmpServiceTest, CallsBeforeTheRealServiceReachItInOrderAndLaterOnesGoStraightThrough) {
    QueuedMmpService queue;
    queue.TrackCustomEvent("tutorial_completion", MmpService::EventValues{{"af_success", "success"}}, true);
    Core::AdService::AdValue paid;
    paid.adNetwork = "AppLovin";
    queue.TrackAdEvent(paid);
    queue.TrackAdNonDetermineEvent({0.1, "mystery", Core::MediationNetwork::Admob, "", "", "USD"});
    // Init is held like the other calls and keeps its place as the fourth, instead of jumping
    // ahead of the events.
    queue.Init();
    EXPECT_EQ(queue.GetUserID(), "") << "no id exists before the real service";
    EXPECT_EQ(queue.QueuedCount(), 4u);

    auto real = std::make_shared<RecordingMmp>();
    queue.Attach(real);
    EXPECT_EQ(real->calls, (std::vector<std::string>{"af_tutorial_completion with 1", "revenue AppLovin",
                                                     "revenue? mystery", "Init"}));
    EXPECT_EQ(queue.QueuedCount(), 0u);
    queue.TrackCustomEvent("inter_displayed", std::nullopt, true);
    EXPECT_EQ(real->calls.back(), "af_inter_displayed");
    EXPECT_EQ(queue.GetUserID(), "install-1");
}

TEST(QueuedMmpServiceTest, TheFirstRealServiceStays) {
    engine::LogCapture capture;
    QueuedMmpService queue;
    auto first = std::make_shared<RecordingMmp>();
    auto second = std::make_shared<RecordingMmp>();
    queue.Attach(first);
    queue.Attach(second);
    // Attach has already refused the second service with one warning, so this call reaches the
    // first alone.
    queue.Init();
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_TRUE(second->calls.empty());
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 1);
}

// A service whose custom events named "boom" fail, as an SDK call can.
class FailingMmp : public RecordingMmp {
  public:
    void TrackCustomEvent(const std::string& key, std::optional<EventValues> values, bool prefix) override {
        // Throws before the base class records anything, so a refused event leaves no line in
        // calls.
        if (key == "boom") throw std::runtime_error("the SDK refused the event");
        RecordingMmp::TrackCustomEvent(key, std::move(values), prefix);
    }
};

TEST(QueuedMmpServiceTest, AFailingCallIsLoggedAndTheOthersStillGoOut) {
    engine::LogCapture capture;
    QueuedMmpService queue;
    queue.TrackCustomEvent("first", std::nullopt, true);
    queue.TrackCustomEvent("boom", std::nullopt, true);
    queue.TrackCustomEvent("last", std::nullopt, true);
    // Queued behind the failing event, to show that the replay carries on to the very end.
    queue.Init();
    auto real = std::make_shared<FailingMmp>();
    EXPECT_NO_THROW(queue.Attach(real));
    EXPECT_EQ(real->calls, (std::vector<std::string>{"af_first", "af_last", "Init"}));
    EXPECT_EQ(queue.QueuedCount(), 0u);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Exception in an attribution call: the SDK refused the event"});

    // Once attached, a failing call is logged the same way and never reaches the caller.
    EXPECT_NO_THROW(queue.TrackCustomEvent("boom", std::nullopt, false));
    queue.TrackCustomEvent("after", std::nullopt, false);
    EXPECT_EQ(real->calls.back(), "after");
    // One error from the replay and one from the direct call.
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Error), 2);
}

}  // namespace
