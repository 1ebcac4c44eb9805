// Cost of tweens per frame and of making and killing them with a warm pool.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A whole frame with N float tweens running (endless yoyo, so they stay alive).
void BM_FrameWithFloatTweens(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n);
    TweenManager::Current().Reserve(n);
    for (size_t i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                   0.5f + 0.001f * static_cast<float>(i % 500))
            .SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Making a tween with the usual options and callbacks, then killing it.
void BM_CreateAndKillTween(benchmark::State& state) {
    Engine engine;
    float value = 0;
    int kills = 0;
    TweenManager::Current().Reserve(1024);
    for (auto _ : state) {
        Tweens::To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.3f)
            .SetEase(Ease::OutBack)
            .SetDelay(0.1f)
            .SetTarget(&value)
            .OnComplete([&value] { value = 1; })
            .OnKill([&kills] { ++kills; })
            .Kill();
    }
    benchmark::DoNotOptimize(kills);
}
BENCHMARK(BM_CreateAndKillTween)->Unit(benchmark::kNanosecond);

// A frame with N small sequences (two tweens and a callback each) looping.
void BM_FrameWithSequences(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n);
    int callbacks = 0;
    for (size_t i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweens::NewSequence()
            .Append(Tweens::FromTo([v](float x) { *v = x; }, 0.0f, 1.0f, 0.4f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .Append(Tweens::FromTo([v](float x) { *v = x; }, 1.0f, 0.0f, 0.4f))
            .SetLoops(-1);
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(callbacks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
