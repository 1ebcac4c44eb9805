/*
 * Turns the time since the last claim into a countdown. StartTimer launches CountToFreeHint, which
 * reads the clock once and then feeds SetTimePass each second; that derives the time left and
 * tells the listeners. A claim moves the start time and begins the count again.
 */
#include "game/Scripts/Managers/HintManager.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/store/SaveStore.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

namespace Tolvarin::Manager {
namespace {

// Caps instead of wrapping: a stock of INT_MAX plus 2 stays INT_MAX.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

HintManager::HintManager(Runtime::AsyncProcessor* asyncProcessor) : processor(asyncProcessor) {
    auto& save = engine::SaveStore::Main();
    lastGiveHintTime = save.Load<engine::DateTime>(LastGiveHintTimeSaveKey, engine::Clock::Now());
    hintCount = save.Load<int>(HintCountSaveKey, HintCountDefault);
    // Comes last because the count starts from the claim time loaded above.
    StartTimer();
}

HintManager::~HintManager() {
    // The routine runs on the processor but uses this object's fields, so it must not go on after
    // the object is gone.
    if (Runtime::AsyncProcessor* carrier = processor.Get()) carrier->StopRoutine(timer);
}

void HintManager::SetHintCount(int value) {
    hintCount = value;
    engine::SaveStore::Main().Save(HintCountSaveKey, hintCount);
    OnHintCountChanged.Invoke(hintCount);
}

void HintManager::SetTimeToFree(int value) {
    // Changes the shown time only; timePass stays, so the next tick of a running timer computes
    // the time left afresh.
    timeToFree = std::clamp(value, 0, TimeToGiveHint);
    OnTimeToFreeChanged.Invoke(timeToFree);
}

// 120 seconds passed leave 180, 400 leave 0, and -50, from a clock set back, leave 300 until the
// count climbs above zero.
void HintManager::SetTimePass(int value) {
    timePass = value;
    // In 64 bits: a clock set far back gives a very negative count.
    timeToFree = ClampToInt(std::clamp<int64_t>(int64_t{TimeToGiveHint} - value, 0, TimeToGiveHint));
    OnTimeToFreeChanged.Invoke(timeToFree);
}

void HintManager::OnGetFreeHint() {
    // Grants the hints whatever timeToFree says, so the caller decides when a claim is due.
    // Listeners hear of the new stock before the claim time moves.
    SetHintCount(ClampToInt(int64_t{hintCount} + HintPerOnce));
    // Kept at the precision the save holds, so this run and the next count from the same instant.
    lastGiveHintTime = std::chrono::floor<std::chrono::seconds>(engine::Clock::Now());
    engine::SaveStore::Main().Save(LastGiveHintTimeSaveKey, lastGiveHintTime);
    StartTimer();
}

void HintManager::StartTimer() {
    Runtime::AsyncProcessor* carrier = processor.Get();
    if (!carrier) {
        // Without a processor the time is worked out once and does not tick.
        SetTimePass(ClampToInt(WholeSecondsBetween(lastGiveHintTime, engine::Clock::Now())));
        return;
    }
    carrier->StopRoutine(timer);  // never two timers
    timer = carrier->StartRoutine(CountToFreeHint());
}

engine::Routine HintManager::CountToFreeHint() {
    SetTimePass(ClampToInt(WholeSecondsBetween(lastGiveHintTime, engine::Clock::Now())));
    // If 310 seconds have already passed, the loop is skipped and the time left is 0 at once.
    while (timePass < TimeToGiveHint) {
        co_await Brasko::GameUtilities::GetWait(1);
        SetTimePass(timePass + 1);
    }
}

int64_t HintManager::WholeSecondsBetween(engine::DateTime from, engine::DateTime to) {
    using std::chrono::floor;
    using std::chrono::seconds;
    // Whole seconds and their remainders apart, so that dates far apart cannot overflow the
    // clock's nanosecond count.
    const auto fromSeconds = floor<seconds>(from);
    const auto toSeconds = floor<seconds>(to);
    int64_t whole = (toSeconds.time_since_epoch() - fromSeconds.time_since_epoch()).count();
    const auto fromRest = from - fromSeconds;
    const auto toRest = to - toSeconds;
    // From 10.8 s to 13.2 s the floors differ by 3, but the remainder 0.2 is below 0.8, so the
    // result is 2. The next line mirrors this for negative spans: 13.2 s to 10.8 s gives -2, not
    // -3.
    if (whole > 0 && toRest < fromRest) --whole;
    if (whole < 0 && toRest > fromRest) ++whole;
    return whole;
}

}  // namespace Tolvarin::Manager
