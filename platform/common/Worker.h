#pragma once
// A background thread where a stand-in delivers the callbacks that the real SDK makes on its own
// threads. Run hands a job over and waits until it is done, so a callback runs on another thread
// (the game sees MainThread::IsMainThread() false and must hand its results to the main thread)
// while its place in the frame stays fixed: tests and the headless game see the same order every
// time, however fast the frames go.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class Worker {
  public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Runs `job` on the worker thread and returns when it has finished. An exception from the job is
    // logged. A job must not wait for the thread that called Run.
    void Run(std::function<void()> job);

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool stopping_ = false;
    std::mutex callers_;  // one Run at a time
    std::thread thread_;  // last: it starts after everything it reads exists
};

}  // namespace platform
