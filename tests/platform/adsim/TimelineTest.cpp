#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Time.h"

#include "platform/StandInTestWorld.h"
#include "platform/adsim/Timeline.h"

using platform::adsim::Timeline;

namespace {

class TimelineTest : public StandInTest {
  protected:
    // Ticks one frame and runs what is due, naming it in `ran`.
    void Frame() {
        Frames(1);
        timeline.Tick();
        for (auto& job : timeline.TakeDue()) job();
    }
    Timeline timeline;
    std::string ran;
};

TEST_F(TimelineTest, JobsRunAfterTheirHostSecondsNeverBeforeTheNextFrameEarliestFirst) {
    timeline.After(0.5f, [&] { ran += "b"; });
    timeline.After(0, [&] { ran += "a"; });
    timeline.After(0.5f, [&] { ran += "c"; });  // same time: in the order scheduled
    timeline.After(-1, [&] { ran += "d"; });    // never in the past
    EXPECT_EQ(ran, "");
    Frame();
    EXPECT_EQ(ran, "ad");
    for (int i = 0; i < 28; ++i) Frame();
    EXPECT_EQ(ran, "ad");
    Frame();  // 30 frames of 1/60 s
    EXPECT_EQ(ran, "adbc");
    EXPECT_EQ(timeline.pending(), 0u);
}

TEST_F(TimelineTest, HostSecondsRunWhileTheAppIsPausedAndJobsMayComeFromOtherThreads) {
    engine.SetPaused(true);
    std::thread([&] { timeline.After(0.25f, [&] { ran += "w"; }); }).join();
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(ran, "w");
    EXPECT_EQ(engine::Time::unscaledTime(), 0.0f);
}

}  // namespace
