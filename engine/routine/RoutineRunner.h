#pragma once
// Owns every running routine and resumes them at their points in the frame: the routine step after
// Update (seconds, real seconds, next frame, conditions) and the end-of-frame step. Nested routines
// are driven from the runner's own loop, one stack per routine, so a child's end resumes its parent
// in the same step without relying on symmetric transfer.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

class RoutineRunner {
  public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step now. With an owner, the routine stops when the owner's object is
    // deactivated or destroyed; without one it lives until it ends or is stopped.
    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    // Safe for a routine that has ended, and from inside the routine itself (it then stops at its
    // next suspension).
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return running_; }

    void RunFrameStep();
    void RunEndOfFrame();
    void StopAll();

  private:
    struct Entry {
        uint32_t generation = 1;
        bool used = false;
        bool executing = false;
        bool stopRequested = false;
        bool hasOwner = false;
        WaitKind kind = WaitKind::None;
        int64_t waitFrame = 0;
        uint64_t waitSerial = 0;
        double deadline = 0;
        Ref<Component> owner;
        std::function<bool()> keepWaiting;
        std::vector<Routine::Handle> stack;
    };

    bool Ready(const Entry& e, int64_t frame) const;
    void Drive(uint32_t index);
    void Free(uint32_t index);

    std::vector<Entry> entries_{1};  // slot 0 unused: a default handle never names a routine
    std::vector<uint32_t> free_;
    std::vector<std::pair<uint32_t, uint64_t>> endOfFrame_;  // (entry, serial of its wait)
    uint64_t serial_ = 0;
    size_t running_ = 0;
};

}  // namespace engine
