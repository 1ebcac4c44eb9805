/*
 * Passes jobs to one thread through a single slot, job_, guarded by mutex_. The condition variable
 * serves both the caller and the worker.
 */
#include "platform/common/Worker.h"

#include "engine/core/Log.h"

namespace platform {

Worker::Worker() : thread_([this] { Loop(); }) {}

Worker::~Worker() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between its test and
        // its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::Run(std::function<void()> job) {
    std::lock_guard caller(callers_);
    std::unique_lock lock(mutex_);
    job_ = std::move(job);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !job_; });
}

void Worker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || job_; });
        // Stopping is tested first, so a job still in the slot is dropped.
        if (stopping_) return;
        auto job = std::move(job_);
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, "stand-in worker job");
        } catch (...) {
            engine::Log::Error("Exception in stand-in worker job: unknown exception");
        }
        job = nullptr;  // its captures go on the worker, before the caller goes on
        lock.lock();
        job_ = nullptr;
        changed_.notify_all();
    }
}

}  // namespace platform
