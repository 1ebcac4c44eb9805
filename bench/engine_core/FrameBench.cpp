// Cost of the frame loop itself: component dispatch and routine polling.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineRunner.h"

using namespace engine;

namespace {

// Passing this to DoNotOptimize keeps the otherwise empty update from being optimised away, so the
// benchmark measures dispatch.
class Idle : public Component {
  protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    Engine engine;
    for (int64_t i = 0; i < state.range(0); ++i) SceneObject::Create("idle")->AddComponent<Idle>();
    engine.Step(1.0f / 60);  // Start calls
    for (auto _ : state) engine.Step(1.0f / 60);
    // Items are frames times components, so the reported rate is per component update.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// At 1/60 second a frame this wait lasts about 60 million frames, so the routines stay pending and
// each step measures polling, not completion.
Routine LongWait() {
    co_await WaitForSeconds{1e6f};
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine engine;
    // A plain Component is enough here, as it only has to own the routines.
    auto* host = SceneObject::Create("host")->AddComponent<Component>();
    for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(LongWait());
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
