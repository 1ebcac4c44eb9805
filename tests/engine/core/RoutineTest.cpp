/*
 * Drives coroutines through an Engine stepped by hand and checks when each kind of wait lets them
 * go on. StartRoutine runs a body up to its first suspension; after that, Frames moves the clocks
 * and the routines on by whole frames of kDt. The small coroutines report through references to a
 * log, a flag or a counter, so those targets have to outlive the last resume. Other tests cover
 * how a routine ends: by itself, through its handle, by an exception, or because its owner was
 * deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineRunner.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

class Host : public Component {};

class RoutineTest : public ::testing::Test {
  protected:
    // Declared before host, so the engine is already built when the initializer below creates the
    // scene object.
    Engine engine;
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame{};
    log.push_back("second");
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    auto h = host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(h.IsRunning());
}

Routine WaitGame(bool& done) {
    co_await WaitForSeconds{1.0f};
    done = true;
}
Routine WaitReal(bool& done) {
    co_await WaitForSecondsRealtime{1.0f};
    done = true;
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroWhileRealSecondsRun) {
    bool game = false, real = false;
    host->StartRoutine(WaitGame(game));
    host->StartRoutine(WaitReal(real));
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Time::SetTimeScale(1);
    // The 60 frames at scale zero gave the real clock 60 x 1/60 = 1 s and the game clock nothing,
    // so the game wait still needs its full 60 frames.
    Frames(59);
    EXPECT_FALSE(game);
    Frames(1);
    EXPECT_TRUE(game);  // exactly 60 scaled frames of 1/60 s
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // Awaiting the child runs it at once up to its own first wait. The parent goes on in the very
    // step in which the child ends, hence frame 1 in the log and not 2.
    co_await Child(log);
    log.push_back("parent resumed at frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutineEndResumesParentInTheSameStep) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                             "parent resumed at frame 1"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopsWhenTheOwnerObjectIsDeactivated) {
    int ticks = 0;
    auto h = host->StartRoutine(Forever(ticks));
    Frames(2);
    // One tick inside StartRoutine plus one in each of the two frames.
    EXPECT_EQ(ticks, 3);
    host->sceneObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Deactivation ended the routine for good: activating the object again does not revive it, so
    // ticks stays at 3.
    host->sceneObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndReturnsAnEmptyHandle) {
    LogCapture capture;
    host->sceneObject()->SetActive(false);
    int ticks = 0;
    auto h = host->StartRoutine(Forever(ticks));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(capture.Contains("couldn't be started because the object 'Host' is inactive"));
}

Routine StopsItself(RoutineHandle& self, int& after) {
    co_await NextFrame{};
    Engine::Current().routines().Stop(self);
    ++after;  // the rest of this step still runs
    co_await NextFrame{};
    ++after;  // never reached
}

TEST_F(RoutineTest, StopByHandleIsSafeFromInsideAndAfterTheEnd) {
    int after = 0;
    RoutineHandle self;
    // The body parks at its first NextFrame before StartRoutine returns, so self is already
    // assigned when the routine reads it through its reference.
    self = host->StartRoutine(StopsItself(self, after));
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
    host->StopRoutine(self);  // ended: a no-op
    auto finished = host->StartRoutine(Steps(log));
    Frames(1);
    host->StopRoutine(finished);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

// The owner goes away during each kind of wait: the routine must never resume.
Routine Waits(int kind, bool& resumed, bool& flag) {
    switch (kind) {
        case 0:
            co_await NextFrame{};
            break;
        case 1:
            co_await WaitForSeconds{0.1f};
            break;
        case 2:
            co_await WaitForSecondsRealtime{0.1f};
            break;
        case 3:
            co_await WaitForEndOfFrame{};
            break;
        case 4:
            co_await WaitUntil{[&flag] { return flag; }};
            break;
        default: {
            // Static, so the reference held by Child stays valid however long either coroutine
            // frame lives. Its content is not checked.
            static std::vector<std::string> childLog;
            co_await Child(childLog);
            break;
        }
    }
    resumed = true;
}

TEST_F(RoutineTest, OwnerDestroyedOrDeactivatedDuringAnyWaitNeverResumes) {
    for (bool destroy : {false, true}) {
        for (int kind = 0; kind < 6; ++kind) {
            auto* owner = SceneObject::Create("Owner")->AddComponent<Host>();
            bool resumed = false, flag = false;
            owner->StartRoutine(Waits(kind, resumed, flag));
            if (destroy)
                SceneObject::Destroy(owner->sceneObject());
            else
                owner->sceneObject()->SetActive(false);
            // Makes the condition of kind 4 true, and 10 frames of 1/60 s last about 0.167 s,
            // beyond the 0.1 s waits. A routine that was still alive would therefore resume and
            // set the flag that is checked.
            flag = true;
            Frames(10);
            EXPECT_FALSE(resumed) << "kind " << kind << (destroy ? " destroyed" : " deactivated");
        }
    }
}

TEST_F(RoutineTest, ConditionAlreadyMetGoesOnWithoutWaiting) {
    bool met = true, done = false;
    // A coroutine lambda reaches its captures through the lambda object, not through its own
    // frame, so body has to stay in a variable while the routine runs.
    auto body = [&]() -> Routine {
        co_await WaitUntil{[&met] { return met; }};
        done = true;
    };
    host->StartRoutine(body());
    EXPECT_TRUE(done);
}

class Recorder : public Component {
  public:
    // Has to be set before the first Step, because Update and LateUpdate use it without a null
    // check.
    std::vector<std::string>* log = nullptr;

  protected:
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto* rec = SceneObject::Create("R")->AddComponent<Recorder>();
    rec->log = &log;
    Frames(1);
    // Drops what the warm-up frame recorded, so the comparison covers exactly one frame.
    log.clear();
    auto body = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame");
    };
    host->StartRoutine(body());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheRoutine) {
    LogCapture capture;
    auto body = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    auto h = host->StartRoutine(body());
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
