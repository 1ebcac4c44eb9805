// Memory over a ten-minute session as a player meets it: the main scene with every element
// discovered (the most art to page through), random play through the real pointer path for ten
// minutes of 60 fps frames, each frame drawn in software as the window draws it. Reports the resident
// memory after the first minute and the peak over the session (MB) and their ratio; memory that
// stays flat keeps the ratio near 1. A program of its own, so no other benchmark's memory counts.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/play/MonkeyDriver.h"
#include "engine/play/PlayHost.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;

constexpr int kFramesPerMinute = 60 * 60;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A data folder whose save has every element of the catalogue discovered.
std::filesystem::path AllDiscoveredFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("session-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    content::AddResourceRoots();
    std::vector<int> ids = ElementsSO::LoadAsset()->GetAllId();
    const std::vector<int>& starters = ElementsSO::defaultUnlockId();
    std::stable_partition(ids.begin(), ids.end(), [&](int id) {
        return std::find(starters.begin(), starters.end(), id) != starters.end();
    });
    std::ofstream(folder / "save.json") << nlohmann::json{{ElementsSO::UnlockedIdSaveKey, ids}}.dump();
    return folder;
}

void BM_TenMinuteSessionMemory(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    double firstMinute = 0, peak = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = AllDiscoveredFolder();
        {  // a fresh engine is a fresh world: its save and catalogue open in `folder`
            engine::Engine world(engine::EngineDef{.seed = 1});
            content::RegisterScenes(world);
            engine::MonkeyDriver monkey(world, engine::MonkeyDef{.actions = 1'000'000, .seed = 1});
            world.LoadScene("MainScene");
            engine::HeadlessBackend backend(world, engine::HeadlessDef{});
            int64_t frame = 0;
            engine::PlayHost host{[&] {
                                      const bool more = frame < 10 * kFramesPerMinute && backend.StepFrame();
                                      backend.target().renderer().Draw();
                                      if (++frame % 60 == 0) peak = std::max(peak, ResidentMegabytes());
                                      if (frame == kFramesPerMinute) firstMinute = ResidentMegabytes();
                                      return more;
                                  },
                                  [&] { return backend.frameSeconds(); }};
            monkey.Run(host);
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["first_minute_mb"] = firstMinute;
    state.counters["peak_mb"] = peak;
    state.counters["peak_over_first_minute"] = firstMinute > 0 ? peak / firstMinute : 0;
}
// About seven minutes a run, so one repetition whatever `make bench` asks; for more, start several
// processes side by side (each counts only its own memory).
BENCHMARK(BM_TenMinuteSessionMemory)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

}  // namespace
