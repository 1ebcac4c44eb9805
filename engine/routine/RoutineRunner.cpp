/*
 * Runs coroutines from a table of reusable slots, where each slot in use holds a stack of frames
 * with the innermost nested routine on top. Start fills a slot and drives it at once; Drive
 * resumes the top frame until it meets a wait that has to last, and stores that wait in the slot.
 * RunFrameStep and RunEndOfFrame later find the slots whose wait is over and drive them again. A
 * slot's generation goes up when it is freed, so an old handle no longer matches once its routine
 * has ended.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Clock comparisons allow for the rounding of summed frame deltas (60 steps of 1/60 make 1 s).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Also false when no engine is current, so a handle may be asked after the engine has gone.
bool RoutineHandle::IsRunning() const {
    auto* engine = Engine::CurrentOrNull();
    return engine && engine->routines().IsRunning(*this);
}

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    // Both refusals return a default handle, whose index 0 IsRunning rejects. The coroutine frame
    // is then destroyed with the Routine parameter, as nothing has released it.
    if (!routine.Valid()) return {};
    if (owner && !owner->sceneObject()->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '{}' is inactive!", owner->name());
        return {};
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.used = true;
    e.stopRequested = false;
    e.kind = WaitKind::None;
    e.hasOwner = owner != nullptr;
    e.owner = owner;
    e.stack.push_back(routine.Release());
    ++running_;
    // Taken before the first step: a routine that ends within it has its slot freed and the
    // generation raised, so the caller gets a handle that already reads as ended.
    RoutineHandle handle{index, e.generation};
    if (owner) {
        auto& owned = owner->routines_;
        if (owned.size() >= 16) {  // forget routines that ended, so the list stays short
            std::erase_if(owned, [this](uint64_t key) {
                return !IsRunning({static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)});
            });
        }
        // Recorded before the first step, so StopAllOwnedBy can find the routine even when that
        // step itself leads to the call.
        owned.push_back(handle.Key());
    }
    Drive(index);
    return handle;
}

bool RoutineRunner::IsRunning(RoutineHandle h) const {
    return h.index > 0 && h.index < entries_.size() && entries_[h.index].used &&
           entries_[h.index].generation == h.generation && !entries_[h.index].stopRequested;
}

void RoutineRunner::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    Entry& e = entries_[h.index];
    if (e.executing) {
        e.stopRequested = true;  // the frame is on the call stack; it goes at its next suspension
        return;
    }
    Free(h.index);
}

void RoutineRunner::StopAllOwnedBy(Component* owner) {
    // The list is moved out first, so the loop walks keys that nothing run by a stopped routine's
    // destructors can change.
    auto keys = std::move(owner->routines_);
    owner->routines_.clear();
    for (uint64_t key : keys) {
        RoutineHandle h{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
        if (IsRunning(h) && entries_[h.index].owner.Is(owner)) Stop(h);
    }
}

void RoutineRunner::StopAll() {
    // A frame that is executing must not be destroyed, so its slot is passed over.
    for (uint32_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].used && !entries_[i].executing) Free(i);
}

void RoutineRunner::Free(uint32_t index) {
    Entry& e = entries_[index];
    // Destroy innermost first: a parent frame may hold the child's Routine object.
    while (!e.stack.empty()) {
        auto h = e.stack.back();
        e.stack.pop_back();
        h.destroy();
    }
    e.used = false;
    e.executing = false;
    e.stopRequested = false;
    e.keepWaiting = nullptr;
    e.owner.Reset();
    e.kind = WaitKind::None;
    // This makes existing handles to the routine stale. The slot joins the free list only after
    // its frames are gone, so a routine started by one of their destructors cannot be given it.
    ++e.generation;
    free_.push_back(index);
    --running_;
}

void RoutineRunner::Drive(uint32_t index) {
    for (;;) {
        Routine::Handle top = entries_[index].stack.back();
        entries_[index].executing = true;
        top.resume();
        Entry& e = entries_[index];  // re-read: the routine may have started others
        e.executing = false;
        auto& promise = top.promise();
        // An exception in a nested routine ends its parents too: it is logged here and the whole
        // stack goes, without being rethrown into the frame that awaited it.
        if (promise.exception) {
            try {
                std::rethrow_exception(promise.exception);
            } catch (const std::exception& ex) {
                Log::Exception(ex, "routine");
            } catch (...) {
                Log::Error("Exception in routine: unknown exception");
            }
            Free(index);
            return;
        }
        // Tested before done() and before the new wait is stored, so a routine stopped during its
        // own step goes with its whole stack, whatever it was about to wait for.
        if (e.stopRequested) {
            Free(index);
            return;
        }
        if (top.done()) {
            e.stack.pop_back();
            top.destroy();
            if (e.stack.empty()) {
                Free(index);
                return;
            }
            continue;  // the parent goes on in this same step
        }
        Routine::PendingWait wait = std::move(promise.wait);
        promise.wait = {};
        if (wait.kind == WaitKind::Nested) {
            e.stack.push_back(wait.nested);  // the child's first step runs now
            continue;
        }
        e.kind = wait.kind;
        e.waitFrame = Time::frameCount();
        e.waitSerial = ++serial_;
        e.keepWaiting = std::move(wait.keepWaiting);
        // Deadlines are absolute times on the matching clock: a 2 s wait begun at 10.5 is due at
        // 12.5.
        if (wait.kind == WaitKind::GameSeconds) e.deadline = Time::timeAsDouble() + wait.seconds;
        if (wait.kind == WaitKind::RealSeconds) e.deadline = Time::unscaledTimeAsDouble() + wait.seconds;
        // The serial ties this item to one wait. If the routine is stopped and its slot reused,
        // the slot's next wait has a higher serial and the old item is skipped.
        if (wait.kind == WaitKind::EndOfFrame) endOfFrame_.emplace_back(index, e.waitSerial);
        return;
    }
}

bool RoutineRunner::Ready(const Entry& e, int64_t frame) const {
    if (e.waitFrame >= frame) return false;  // every wait lasts at least until the next frame's step
    switch (e.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return Time::timeAsDouble() + kTimeEpsilon >= e.deadline;
        case WaitKind::RealSeconds:
            return Time::unscaledTimeAsDouble() + kTimeEpsilon >= e.deadline;
        case WaitKind::Condition:
            return !e.keepWaiting || !e.keepWaiting();
        default:
            return false;
    }
}

void RoutineRunner::RunFrameStep() {
    const int64_t frame = Time::frameCount();
    // Routines started during this pass wait at least for the next frame, so walking the growing
    // table is safe and visits them harmlessly.
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.used || e.executing || e.kind == WaitKind::EndOfFrame || !Ready(e, frame)) continue;
        if (e.hasOwner && !e.owner) {  // owner destroyed without telling us
            Free(i);
            continue;
        }
        // The old wait is cleared first because Drive stores the next one in the same fields. The
        // reference e must not be used after Drive, which may grow the table and move its entries.
        e.kind = WaitKind::None;
        e.keepWaiting = nullptr;
        Drive(i);
    }
}

void RoutineRunner::RunEndOfFrame() {
    // With the list moved out, a routine may wait for the end of the frame again while this loop
    // runs: its new item goes into endOfFrame_ and is due at the next call.
    auto due = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto [i, serial] : due) {
        Entry& e = entries_[i];
        if (!e.used || e.kind != WaitKind::EndOfFrame || e.waitSerial != serial || e.executing) continue;
        if (e.hasOwner && !e.owner) {
            Free(i);
            continue;
        }
        e.kind = WaitKind::None;
        Drive(i);
    }
}

}  // namespace engine
