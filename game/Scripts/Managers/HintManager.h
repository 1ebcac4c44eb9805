#pragma once
// The hint stock and the free-hint timer: every TimeToGiveHint seconds the player may claim
// HintPerOnce free hints. The stock is saved at every write; the time of the last claim is saved
// at each claim, in UTC. The timer reads the wall clock once when it starts (at construction and
// after a claim) and then counts one second per second of game time on the processor, so time in
// the background counts only from the next start. Built once by the global registry's set-up.
// Main thread only.

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Manager {

class HintManager {
  public:
    static constexpr const char* LastGiveHintTimeSaveKey = "LastGiveHintTime";
    static constexpr const char* HintCountSaveKey = "HintCount";
    static constexpr int TimeToGiveHint = 300;
    static constexpr int HintCountDefault = 0;
    static constexpr int HintPerOnce = 2;

    // Reads the saved stock and claim time (default: now) and starts the timer on `processor`.
    explicit HintManager(Runtime::AsyncProcessor* processor);
    ~HintManager();
    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;

    int HintCount() const { return hintCount; }
    // Stores, saves and announces the stock, also when it does not change.
    void SetHintCount(int value);
    int TimeToFree() const { return timeToFree; }
    // Clamped to 0..TimeToGiveHint, then announced.
    void SetTimeToFree(int value);
    int TimePass() const { return timePass; }
    // Seconds counted since the last claim; the time left follows (clamped) and is announced.
    void SetTimePass(int value);
    engine::DateTime LastGiveHintTime() const { return lastGiveHintTime; }

    int GetHintPerOnce() const { return HintPerOnce; }
    // The free-hint period in minutes, as the player reads it.
    int WaitFreeHintDuration() const { return TimeToGiveHint / 60; }

    // The player claims the free hints: the stock grows, the claim time is saved and the timer
    // starts again from TimeToGiveHint.
    void OnGetFreeHint();

    // Whether the timer routine is still counting.
    bool IsCounting() const { return timer.IsRunning(); }

    engine::Event<int> OnHintCountChanged;
    engine::Event<int> OnTimeToFreeChanged;

    // Whole seconds from `from` to `to`, truncated toward zero, without overflow.
    static int64_t WholeSecondsBetween(engine::DateTime from, engine::DateTime to);

  private:
    void StartTimer();
    engine::Routine CountToFreeHint();

    engine::DateTime lastGiveHintTime;
    int timePass = 0;
    int timeToFree = TimeToGiveHint;
    int hintCount = HintCountDefault;
    engine::Ref<Runtime::AsyncProcessor> processor;
    engine::RoutineHandle timer;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::HintManager);
