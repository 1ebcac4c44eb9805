#pragma once
// The one background thread that decodes art and sounds ahead of their use (a piece's icons while
// it is dragged, a reveal's spoken name). Jobs run in the order they came; each hands back a future.
// One long-lived thread rather than one per job: every thread that allocates gets an allocator arena
// of its own, which keeps the memory it once used, so a thread a job grew the game by megabytes.
// Jobs must not touch the scene (they run off the main thread). Safe from any thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace Tolvarin::Runtime::DataAssets {

class DecodeWorker {
  public:
    // The game's worker, started on first use and joined at exit.
    static DecodeWorker& Shared();

    DecodeWorker();
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    template <typename F>
    auto Submit(F job) -> std::shared_future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future().share();
        Enqueue([task] { (*task)(); });
        return result;
    }

  private:
    void Enqueue(std::function<void()> job);
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts after everything it reads exists
};

}  // namespace Tolvarin::Runtime::DataAssets
