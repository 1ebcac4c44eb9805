#pragma once
// When and where a stand-in delivers a callback: after a latency on the engine's unscaled clock (so
// a game paused at time scale 0, as during the consent form, still gets its answers), never inside
// the call that caused it, and either on the main thread or on a stand-in's worker thread, in the
// routine step of that frame (the main thread waits for a worker delivery to finish; see Worker). A
// delivery still pending when the engine goes away is dropped.

#include <functional>

namespace platform {

class Worker;

class Delivery {
  public:
    static void OnMainThread(float latencySeconds, std::function<void()> callback);
    static void OnWorker(float latencySeconds, Worker& worker, std::function<void()> callback);
};

}  // namespace platform
