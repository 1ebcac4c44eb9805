#pragma once
// Resumable routines as C++20 coroutines. A function returning Routine may co_await:
//   WaitForSeconds{s}          game seconds (scaled; stands still at time scale 0 and while paused)
//   WaitForSecondsRealtime{s}  unscaled seconds
//   NextFrame{}                the next frame's routine step
//   WaitForEndOfFrame{}        the end of this frame (after rendering)
//   WaitUntil{pred} / WaitWhile{pred}  a condition, checked at once and then once per frame
//   any object with `bool KeepWaiting() const`  a custom wait (a tween's completion, ...)
//   another Routine            runs it nested; its end resumes this one in the same step
// Wait descriptors are plain values: one cached WaitForSeconds may serve any number of routines.
// Routines are started through Component::StartRoutine or RoutineRunner::Start.

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
// The condition is kept as written (a lambda stays a lambda) and only becomes a std::function inside
// the routine's promise: g++ 12 may destroy a temporary of a co_await expression twice, which is
// harmless for a lambda capturing references but not for a std::function.
template <typename F = std::function<bool()>>
struct WaitUntil {
    F condition;
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;
template <typename F = std::function<bool()>>
struct WaitWhile {
    F condition;
};
template <typename F>
WaitWhile(F) -> WaitWhile<F>;

template <typename T>
concept CustomWait = requires(const T& t) {
    { t.KeepWaiting() } -> std::convertible_to<bool>;
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition, Nested };

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for after its last suspension; read by the runner.
    struct PendingWait {
        WaitKind kind = WaitKind::None;
        double seconds = 0;
        std::function<bool()> keepWaiting;  // Condition: true while the wait goes on
        Handle nested{};
    };

    struct Suspend {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        PendingWait wait;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        Suspend await_transform(WaitForSeconds w) { return Set(WaitKind::GameSeconds, w.seconds); }
        Suspend await_transform(WaitForSecondsRealtime w) { return Set(WaitKind::RealSeconds, w.seconds); }
        Suspend await_transform(NextFrame) { return Set(WaitKind::NextFrame, 0); }
        Suspend await_transform(WaitForEndOfFrame) { return Set(WaitKind::EndOfFrame, 0); }
        template <typename F>
        Suspend await_transform(const WaitUntil<F>& w) {
            if (!Callable(w.condition) || w.condition()) return {true};
            return SetCondition([c = w.condition]() mutable { return !static_cast<bool>(c()); });
        }
        template <typename F>
        Suspend await_transform(const WaitWhile<F>& w) {
            if (!Callable(w.condition) || !w.condition()) return {true};
            return SetCondition([c = w.condition]() mutable { return static_cast<bool>(c()); });
        }
        template <CustomWait W>
        Suspend await_transform(const W& w) {
            if (!w.KeepWaiting()) return {true};
            return SetCondition([w] { return static_cast<bool>(w.KeepWaiting()); });
        }
        Suspend await_transform(Routine&& child) {
            wait = {};
            wait.kind = WaitKind::Nested;
            wait.nested = child.Release();
            return {!wait.nested};
        }

      private:
        template <typename F>
        static bool Callable(const F& f) {
            if constexpr (requires { static_cast<bool>(f); })
                return static_cast<bool>(f);
            else
                return true;
        }
        Suspend Set(WaitKind kind, double seconds) {
            wait = {};
            wait.kind = kind;
            wait.seconds = seconds;
            return {false};
        }
        Suspend SetCondition(std::function<bool()> keepWaiting) {
            wait = {};
            wait.kind = WaitKind::Condition;
            wait.keepWaiting = std::move(keepWaiting);
            return {false};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to its new owner (the runner, or a parent routine).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

// Identifies a started routine; stays safe to use (and to stop) after the routine has ended.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    uint64_t Key() const { return (static_cast<uint64_t>(index) << 32) | generation; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
