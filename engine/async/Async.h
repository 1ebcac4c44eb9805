#pragma once
// The waits of an async Task (engine/async/Task.h): delays on game or real time, a condition, the
// next frame, and the switch to the main thread. Built on the routine runner and the main-thread
// queue, so a task resumes on the main thread at the same points of the frame as routines do.
//
// - Delay, DelayRealtime, NextFrame and WaitUntil resume the task in the routine step of a later
//   frame, never inside the call that began the wait. Delay counts game time (scaled; it stands
//   still at time scale 0 and while paused) from the moment the wait begins on the main thread.
// - WaitUntil checks its condition at once (on the main thread) and then once per frame.
// - SwitchToMainThread goes on at once when already on the main thread; otherwise the task resumes
//   when the main-thread queue is next drained (the start of the next frame).
// - Awaited on another thread, every wait first moves to the main thread and begins there.
// - A cancelled token ends the task at that wait: nothing after it runs and its frame is freed.

#include <coroutine>
#include <functional>

#include "engine/async/CancellationToken.h"

namespace engine {

class Async {
  public:
    class Wait {
      public:
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> task);
        void await_resume() const noexcept {}

      private:
        friend class Async;
        friend struct WaitStarter;
        enum class Kind { GameSeconds, RealSeconds, Condition, MainThread };
        Wait(Kind kind, float seconds, std::function<bool()> condition, CancellationToken token)
            : kind_(kind), seconds_(seconds), condition_(std::move(condition)), token_(std::move(token)) {}

        Kind kind_;
        float seconds_;
        std::function<bool()> condition_;
        CancellationToken token_;
    };

    static Wait Delay(float seconds, CancellationToken token = {});
    static Wait DelayRealtime(float seconds, CancellationToken token = {});
    static Wait NextFrame(CancellationToken token = {});
    static Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
    static Wait SwitchToMainThread();
};

}  // namespace engine
