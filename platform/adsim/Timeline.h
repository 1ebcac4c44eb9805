#pragma once
// When a simulated SDK's work comes due: after a latency in host seconds (engine::Time's host time,
// the real seconds the backend steps, which run on while the application is paused and at any time
// scale, as an SDK's own timers do) and never before the next frame, so nothing is ever answered
// inside the call that asked. The owner ticks it at the start of every frame and runs what is due.
// Scheduling is safe from any thread; ticking belongs to the main thread.

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace platform::adsim {

class Timeline {
  public:
    using Job = std::function<void()>;

    // Catches up with the engine's clocks; call at the start of every frame.
    void Tick();
    // Host time and frame as of the last tick.
    double now() const;
    int64_t frame() const;

    // `job` runs `seconds` host seconds from the last tick, at the earliest in the next frame.
    void After(float seconds, Job job);
    // The jobs due now, earliest first (ties in the order they were scheduled), taken off the list.
    std::vector<Job> TakeDue();
    size_t pending() const;

  private:
    struct Entry {
        double due;
        int64_t frame;
        uint64_t order;
        Job job;
    };

    mutable std::mutex mutex_;
    double now_ = 0;
    int64_t frame_ = 0;
    uint64_t nextOrder_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace platform::adsim
