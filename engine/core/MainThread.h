#pragma once
// Hands work from other threads (SDK callbacks, worker tasks) to the main thread. Post is safe from
// any thread; the queue is drained once a frame, at the start of the input phase.

#include <functional>

namespace engine {

class MainThread {
  public:
    static void Post(std::function<void()> action);
    static bool IsMainThread();
    // Runs what is queued now; actions posted while draining run in the next frame. Exceptions are
    // logged and do not stop the others.
    static void Drain();
    static size_t Pending();

  private:
    friend class Engine;
    static void BindToCurrentThread();
    static void Clear();
};

}  // namespace engine
