#include "engine/async/Async.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {
namespace {

// Matches the routine runner's tolerance, so 60 steps of 1/60 s make 1 s here too.
constexpr double kTimeEpsilon = 1e-6;

// Sole owner of a suspended task. Whoever holds it either resumes the task or, by dropping it, frees
// the frame (a cancelled wait, an engine that went away with the wait still pending).
class TaskFrame {
  public:
    explicit TaskFrame(std::coroutine_handle<> task) : task_(task) {}
    ~TaskFrame() {
        if (task_) task_.destroy();
    }
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    void Resume() { std::exchange(task_, {}).resume(); }

  private:
    std::coroutine_handle<> task_;
};

// Polls `done` once per frame from the next frame on, then resumes the task. Its first step always
// suspends, so the task never resumes inside the call that started the wait.
Routine Waiter(std::function<bool()> done, CancellationToken token, std::shared_ptr<TaskFrame> task) {
    co_await NextFrame{};
    auto over = [&done, &token] { return token.IsCancellationRequested() || done(); };
    co_await WaitUntil{over};
    if (!token.IsCancellationRequested()) task->Resume();
}

}  // namespace

Async::Wait Async::Delay(float seconds, CancellationToken token) {
    return Wait(Wait::Kind::GameSeconds, seconds, nullptr, std::move(token));
}
Async::Wait Async::DelayRealtime(float seconds, CancellationToken token) {
    return Wait(Wait::Kind::RealSeconds, seconds, nullptr, std::move(token));
}
Async::Wait Async::NextFrame(CancellationToken token) {
    return Delay(0, std::move(token));
}
Async::Wait Async::WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition), std::move(token));
}
Async::Wait Async::SwitchToMainThread() {
    return Wait(Wait::Kind::MainThread, 0, nullptr, {});
}

// Starts the waiting routine for `wait` on the main thread; `task` resumes when it is over.
struct WaitStarter {
    static void Begin(Async::Wait wait, std::shared_ptr<TaskFrame> task) {
        Engine* engine = Engine::CurrentOrNull();
        if (!engine) {
            Log::Error("An async task waited while no engine was running; it was dropped");
            return;  // dropping `task` frees the frame
        }
        std::function<bool()> done;
        switch (wait.kind_) {
            case Async::Wait::Kind::GameSeconds: {
                const double deadline = Time::timeAsDouble() + wait.seconds_;
                done = [deadline] { return Time::timeAsDouble() + kTimeEpsilon >= deadline; };
                break;
            }
            case Async::Wait::Kind::RealSeconds: {
                const double deadline = Time::unscaledTimeAsDouble() + wait.seconds_;
                done = [deadline] { return Time::unscaledTimeAsDouble() + kTimeEpsilon >= deadline; };
                break;
            }
            case Async::Wait::Kind::Condition:
                done = wait.condition_ ? std::move(wait.condition_) : [] { return true; };
                break;
            case Async::Wait::Kind::MainThread:
                task->Resume();
                return;
        }
        engine->routines().Start(Waiter(std::move(done), std::move(wait.token_), std::move(task)));
    }
};

bool Async::Wait::await_ready() const {
    if (!MainThread::IsMainThread()) return false;
    if (kind_ == Kind::MainThread) return true;
    if (kind_ != Kind::Condition || token_.IsCancellationRequested()) return false;
    return !condition_ || condition_();
}

void Async::Wait::await_suspend(std::coroutine_handle<> task) {
    // The awaiter lives in the task's frame, which may be resumed or freed before this returns:
    // everything it needs moves out first, and nothing of it is touched afterwards.
    Wait wait = std::move(*this);
    auto frame = std::make_shared<TaskFrame>(task);
    if (wait.kind_ == Kind::MainThread || !MainThread::IsMainThread()) {
        MainThread::Post([wait = std::move(wait), frame = std::move(frame)]() mutable {
            WaitStarter::Begin(std::move(wait), std::move(frame));
        });
        return;
    }
    WaitStarter::Begin(std::move(wait), std::move(frame));
}

}  // namespace engine
