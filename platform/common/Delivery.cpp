/*
 * Both entry points feed one coroutine that waits out the latency and then picks the thread; a
 * null worker means the main thread.
 */
#include "platform/common/Delivery.h"

#include "engine/async/Async.h"
#include "engine/async/Task.h"
#include "platform/common/Worker.h"

namespace platform {
namespace {

// Parameters are held by value across the wait, but worker is a bare pointer, so it must outlive
// the delivery.
engine::Task DeliverLater(float latencySeconds, Worker* worker, std::function<void()> callback) {
    co_await engine::Async::DelayRealtime(latencySeconds);
    if (worker) {
        worker->Run(std::move(callback));
    } else {
        callback();
    }
}

}  // namespace

void Delivery::OnMainThread(float latencySeconds, std::function<void()> callback) {
    DeliverLater(latencySeconds, nullptr, std::move(callback));
}

void Delivery::OnWorker(float latencySeconds, Worker& worker, std::function<void()> callback) {
    DeliverLater(latencySeconds, &worker, std::move(callback));
}

}  // namespace platform
