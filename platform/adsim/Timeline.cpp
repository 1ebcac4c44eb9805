/*
 * Holds delayed jobs and hands them back once they are due, measured against a clock that moves
 * only in Tick. After stamps a job with the time and frame of the last tick; TakeDue removes the
 * ripe ones and leaves running them to the caller, so a job may schedule another without meeting a
 * held lock.
 */
#include "platform/adsim/Timeline.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace platform::adsim {
namespace {
// Frame steps are floats; 30 steps of 1/60 s make 0.5 s.
constexpr double kTolerance = 1e-6;
}  // namespace

void Timeline::Tick() {
    std::lock_guard lock(mutex_);
    now_ = engine::Time::hostTimeAsDouble();
    frame_ = engine::Time::frameCount();
}

double Timeline::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

int64_t Timeline::frame() const {
    std::lock_guard lock(mutex_);
    return frame_;
}

void Timeline::After(float seconds, Job job) {
    std::lock_guard lock(mutex_);
    // A negative delay counts as 0. With now_ at 2.0 in frame 10, a delay of 0.5 is due at 2.5,
    // and a delay of 0 still waits for frame 11.
    entries_.push_back({now_ + std::max(0.0f, seconds), frame_, nextOrder_++, std::move(job)});
}

std::vector<Timeline::Job> Timeline::TakeDue() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        auto ready = [&](const Entry& e) { return e.frame < frame_ && e.due <= now_ + kTolerance; };
        for (auto& e : entries_)
            if (ready(e)) due.push_back(std::move(e));
        // The moved-from entries are still in the list here; the test reads just their time and
        // frame, plain numbers that moving leaves intact.
        std::erase_if(entries_, ready);
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::vector<Job> jobs;
    jobs.reserve(due.size());
    for (auto& e : due) jobs.push_back(std::move(e.job));
    return jobs;
}

size_t Timeline::pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace platform::adsim
