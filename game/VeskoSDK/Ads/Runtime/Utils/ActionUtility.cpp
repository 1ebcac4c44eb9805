/*
 * Each public call starts a coroutine and drops its task, so the caller has no handle to wait on
 * or to read an error from.
 */
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"

#include "engine/async/Async.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace VeskoSDK::Ads::Runtime::Utils {
namespace {

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first suspension.
engine::Task RunAfter(std::function<void()> action, float delaySecs, engine::CancellationToken ct) {
    co_await engine::Async::Delay(delaySecs, std::move(ct));
    if (action) action();
}

engine::Task RunOnMainThread(std::function<void()> action, bool suppressError) {
    co_await engine::Async::SwitchToMainThread();
    if (!action) co_return;
    if (!suppressError) {
        action();
        co_return;
    }
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "main-thread action");
    } catch (...) {
        // Catches what does not derive from std::exception, so that with suppressError no thrown
        // type leaves the coroutine.
        engine::Log::Error("Exception in main-thread action: unknown exception");
    }
}

}  // namespace

void ActionUtility::StartActionDelay(std::function<void()> action, float delaySecs,
                                     engine::CancellationToken ct) {
    RunAfter(std::move(action), delaySecs, std::move(ct));
}

void ActionUtility::StartActionOnMainThread(std::function<void()> action, engine::CancellationToken /*ct*/,
                                            bool suppressError) {
    RunOnMainThread(std::move(action), suppressError);
}

}  // namespace VeskoSDK::Ads::Runtime::Utils
