#pragma once
// A fire-and-forget async task: a coroutine returning Task runs at once, in the caller's thread, up
// to its first wait, and then the caller goes on. Its waits (engine/async/Async.h) resume it on the
// main thread, inside the frame (see Async.h for where). Nobody awaits a Task: when it ends, its
// frame is freed; an exception that escapes it is written to the debug log as an unobserved task
// error. A task that is still waiting when the engine goes away is freed without resuming.
//
//   engine::Task ReloadLater(engine::Ref<Banner> banner) {
//       co_await engine::Async::Delay(2.0f);
//       if (banner) banner->Load();  // what a task reaches after a wait, it checks first
//   }

#include <coroutine>
#include <exception>

namespace engine {

class Task {
  public:
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { ReportUnobserved(std::current_exception()); }
    };

    // Writes "Unobserved task exception: <text>" to the debug log as an error.
    static void ReportUnobserved(std::exception_ptr error) noexcept;
};

}  // namespace engine
