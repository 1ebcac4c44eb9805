/*
 * Runs queued jobs one at a time on a single thread: Enqueue appends under the mutex and wakes
 * Loop, which takes them from the front.
 */
#include "game/Scripts/Runtime/DataAssets/DecodeWorker.h"

namespace Tolvarin::Runtime::DataAssets {

DecodeWorker& DecodeWorker::Shared() {
    static DecodeWorker worker;
    return worker;
}

DecodeWorker::DecodeWorker() : thread_([this] { Loop(); }) {}

DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so Loop cannot miss it between testing its condition and falling
        // asleep.
        stopping_ = true;
    }
    changed_.notify_all();
    // Waits for the jobs still queued, since Loop empties the queue before it returns.
    thread_.join();
}

void DecodeWorker::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void DecodeWorker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, with every job done
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run with the mutex released, so a long decode does not hold up Enqueue.
        job();  // a packaged task: an exception goes to its future
    }
}

}  // namespace Tolvarin::Runtime::DataAssets
