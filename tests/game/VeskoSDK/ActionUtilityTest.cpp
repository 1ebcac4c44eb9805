/*
 * Pins down when and on which thread a handed-over action runs: at once from the main thread, on
 * the next frame from another thread, and after scaled game time when delayed. The tests step
 * frames of 1/60 s by hand, so waits are checked as exact frame counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"
#include "platform/StandInTestWorld.h"

using VeskoSDK::Ads::Runtime::Utils::ActionUtility;

namespace {

class ActionUtilityTest : public StandInTest {};

TEST_F(ActionUtilityTest, OnTheMainThreadTheActionRunsBeforeTheCallReturns) {
    int runs = 0;
    ActionUtility::StartActionOnMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(ActionUtilityTest, FromAnotherThreadTheActionRunsOnTheMainThreadNextFrame) {
    bool ran = false, onMain = false;
    std::thread([&] {
        ActionUtility::StartActionOnMainThread([&] {
            ran = true;
            onMain = engine::MainThread::IsMainThread();
        });
    }).join();
    // The worker has been joined, so a false here means that the action was queued and not run on
    // that thread.
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(onMain);
}

TEST_F(ActionUtilityTest, AThrowingActionLeavesOneErrorLineEitherWay) {
    engine::LogCapture capture;
    auto boom = [] { throw std::runtime_error("boom"); };
    // The flag only selects which error line is logged; in neither case does the exception reach
    // the caller.
    ActionUtility::StartActionOnMainThread(boom, {}, /*suppressError=*/true);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Exception in main-thread action: boom"}));
    capture.Clear();
    ActionUtility::StartActionOnMainThread(boom, {}, /*suppressError=*/false);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Unobserved task exception: boom"}));
}

TEST_F(ActionUtilityTest, ADelayedActionWaitsGameTimeAndStandsStillAtTimeScaleZero) {
    int runs = 0;
    ActionUtility::StartActionDelay([&] { ++runs; }, 0.5f);
    engine::Time::SetTimeScale(0);
    // Two seconds of frames, four times the delay, yet no game time passes.
    Frames(120);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    // 0.5 s is 30 frames, so 29 must fall just short.
    Frames(29);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ActionUtilityTest, ACancelledDelayRunsNothing) {
    engine::CancellationTokenSource source;
    int runs = 0;
    ActionUtility::StartActionDelay([&] { ++runs; }, 0.5f, source.Token());
    source.Cancel();
    // Twice the delay, so an action that ignored the token would have run by now.
    Frames(60);
    EXPECT_EQ(runs, 0);
}

}  // namespace
