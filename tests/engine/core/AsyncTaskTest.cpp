/*
 * Checks coroutine tasks that wait on the engine's frames. A Task starts inside the call that
 * creates it, runs to its first unfinished wait, and is resumed by a later Engine::Step. Waits
 * begun on a worker thread are handed to the main thread and go on there. Tests observe a task
 * from outside through references to a flag, a log or a counter, since nothing holds on to the
 * Task itself; these targets must outlive the task.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Async.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineRunner.h"

using namespace engine;

namespace {

// One frame at 60 frames per second, so a wait of one second takes 60 calls of Step.
constexpr float kDt = 1.0f / 60;

// Counts its own destruction, so a test can tell that a task's frame was freed.
struct FrameProbe {
    int* freed;
    ~FrameProbe() { ++*freed; }
};

// The wait is taken by value and lives in the task's frame. The flag is set after the await, so it
// stays false when the task is ended at its wait.
Task AwaitThenMark(Async::Wait wait, bool& resumed, int& freed) {
    // A local of the coroutine is destroyed both when the body finishes and when a suspended frame
    // is destroyed, so the counter covers both ways out.
    FrameProbe probe{&freed};
    co_await std::move(wait);
    resumed = true;
}

class AsyncTaskTest : public ::testing::Test {
  protected:
    Engine engine;
    bool resumed = false;
    int freed = 0;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
};

Task Steps(std::vector<std::string>& log) {
    log.push_back("before wait");
    co_await Async::NextFrame();
    log.push_back("after wait");
}

TEST_F(AsyncTaskTest, ATaskRunsUpToItsFirstWaitInsideTheCallAndFreesItselfAtTheEnd) {
    std::vector<std::string> log;
    Steps(log);
    log.push_back("caller goes on");
    EXPECT_EQ(log, (std::vector<std::string>{"before wait", "caller goes on"}));
    Frames(1);
    EXPECT_EQ(log.back(), "after wait");
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

struct WaitCase {
    const char* name;
    std::function<Async::Wait()> wait;
    float timeScale;
    int framesStillWaiting;  // the task has not resumed after this many frames ...
    int framesResumed;       // ... and has after this many (-1: not even then)
};

TEST_F(AsyncTaskTest, WaitsResumeOnTheirOwnClock) {
    // Game time per frame is kDt times the time scale: at 0.5 a second takes 120 frames, at 0 it
    // never passes. The two frame counts enclose the moment of resuming, for example still waiting
    // after 59 and done after 60.
    const std::vector<WaitCase> cases = {
        {"one game second", [] { return Async::Delay(1.0f); }, 1, 59, 60},
        {"game seconds stand still at time scale 0", [] { return Async::Delay(1.0f); }, 0, 120, -1},
        {"half speed doubles a game delay", [] { return Async::Delay(1.0f); }, 0.5f, 119, 120},
        {"real seconds run at time scale 0", [] { return Async::DelayRealtime(1.0f); }, 0, 59, 60},
        {"a zero delay lasts until the next frame", [] { return Async::Delay(0); }, 1, 0, 1},
        {"next frame", [] { return Async::NextFrame(); }, 1, 0, 1},
    };
    std::deque<bool> flags;  // one per case: a task left waiting must not answer for a later case
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        // A deque keeps references to its elements valid when it grows at the end. That is needed
        // because the task from the time scale 0 case is still waiting here and gets its second of
        // game time during the half-speed case, writing to its own flag then.
        bool& caseResumed = flags.emplace_back(false);
        AwaitThenMark(c.wait(), caseResumed, freed);
        Frames(c.framesStillWaiting);
        EXPECT_FALSE(caseResumed);
        if (c.framesResumed >= 0) {
            Frames(c.framesResumed - c.framesStillWaiting);
            EXPECT_TRUE(caseResumed);
        }
    }
    Time::SetTimeScale(1);
}

TEST_F(AsyncTaskTest, WaitUntilChecksAtOnceThenOncePerFrame) {
    bool open = true;
    // The condition is checked inside the call, so the task is through without a single frame.
    AwaitThenMark(Async::WaitUntil([&] { return open; }), resumed, freed);
    EXPECT_TRUE(resumed) << "a condition already met does not wait";

    resumed = false;
    open = false;
    AwaitThenMark(Async::WaitUntil([&] { return open; }), resumed, freed);
    Frames(5);
    EXPECT_FALSE(resumed);
    // Changing the condition resumes nothing by itself; the next frame has to check it.
    open = true;
    EXPECT_FALSE(resumed);
    Frames(1);
    EXPECT_TRUE(resumed);
}

TEST_F(AsyncTaskTest, ACancelledTokenEndsTheTaskAtItsWait) {
    // Neither wait can end by itself here: ten seconds would take 600 frames, and the condition
    // stays false. What ends the task must be the token.
    const std::vector<std::pair<const char*, std::function<Async::Wait(CancellationToken)>>> waits = {
        {"delay", [](CancellationToken t) { return Async::Delay(10.0f, t); }},
        {"condition", [](CancellationToken t) { return Async::WaitUntil([] { return false; }, t); }},
    };
    for (const auto& [name, make] : waits) {
        SCOPED_TRACE(name);
        CancellationTokenSource source;
        resumed = false;
        freed = 0;
        AwaitThenMark(make(source.Token()), resumed, freed);
        Frames(3);
        source.Cancel();
        // One frame after Cancel is enough to destroy the task's frame and end its routine,
        // without running the code after the await.
        Frames(1);
        EXPECT_FALSE(resumed);
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(engine.routines().RunningCount(), 0u);
    }
}

Task SwitchAndRecord(std::vector<std::string>& log) {
    co_await Async::SwitchToMainThread();
    log.push_back(MainThread::IsMainThread() ? "on main" : "on worker");
}

TEST_F(AsyncTaskTest, SwitchToMainThreadGoesOnAtOnceOnTheMainThread) {
    std::vector<std::string> log;
    SwitchAndRecord(log);
    EXPECT_EQ(log, (std::vector<std::string>{"on main"}));
}

TEST_F(AsyncTaskTest, SwitchToMainThreadFromAWorkerResumesWhenTheQueueIsDrained) {
    std::vector<std::string> log;
    // The join comes before the log is read, so the two threads do not touch it at the same time.
    // The task itself is suspended by then and outlives its thread.
    std::thread([&] { SwitchAndRecord(log); }).join();
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"on main"}));
}

TEST_F(AsyncTaskTest, ADelayAwaitedOnAWorkerCountsGameTimeOnTheMainThread) {
    std::thread([&] { AwaitThenMark(Async::Delay(0.5f), resumed, freed); }).join();
    Frames(1);  // the wait moves to the main thread and begins here
    // Half a second is 30 frames, counted from the frame after the move. These 29 leave it one
    // short, and the next one completes it.
    Frames(29);
    EXPECT_FALSE(resumed);
    Frames(1);
    EXPECT_TRUE(resumed);
}

// The exception is thrown after the first wait, when the call has already returned, so a try block
// around the call could not catch it.
Task Throws() {
    co_await Async::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(AsyncTaskTest, AnEscapingExceptionIsReportedAsAnUnobservedTaskError) {
    LogCapture capture;
    Throws();
    Frames(2);
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"Unobserved task exception: boom"}));
}

TEST(AsyncTaskTeardownTest, TasksStillWaitingWhenTheEngineGoesAwayAreFreedWithoutResuming) {
    // Both variables stand outside the engine's scope, because tasks freed along with the engine
    // still count up freed.
    bool resumed = false;
    int freed = 0;
    {
        Engine engine;
        // One waits in a routine, one came from a worker and moved to a routine, one is still queued.
        AwaitThenMark(Async::Delay(5.0f), resumed, freed);
        std::thread([&] { AwaitThenMark(Async::Delay(5.0f), resumed, freed); }).join();
        // This step moves the second task to the main thread. The third is started after it and no
        // further step follows, so that one is still in the queue when the engine is destroyed.
        engine.Step(kDt);
        std::thread([&] { AwaitThenMark(Async::NextFrame(), resumed, freed); }).join();
    }
    EXPECT_FALSE(resumed);
    EXPECT_EQ(freed, 3);
}

}  // namespace
