// What the advert layer costs a frame: the UI demo scene stepped without rendering, alone and with
// the advert layer running beside it (consent answered, the main network initialised, an
// interstitial and a rewarded advert loaded and ready; the manager's clocks, the overlay canvas, the
// simulated SDKs' frame work). Both worlds are timed in the same run; "ratio" is with / without.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/ContentRegistry.h"
#include "content/Demo/UIDemoScene.h"
#include "content/Sdk/AdvertLayerBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerRound = 200;

// Seconds per frame of `scene` on a fresh data folder, after a warm-up long enough for consent and
// both loads.
double SecondsPerFrame(const std::string& scene, int rounds, bool& advertsReady) {
    auto folder = std::filesystem::temp_directory_path() / ("advert-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ads_simulation.json") << R"({"mode": "headless"})";
    std::ofstream(folder / "attribution_settings.json") << R"({"dev_key": "bench-key", "app_id": "id1"})";
    engine::Application::SetPersistentDataPath(folder.string());
    double seconds = 0;
    {
        engine::Engine world;
        content::AddResourceRoots();
        content::RegisterScenes(world);
        world.RegisterScene("UIDemoWithAdverts", [] {
            content::BuildUIDemoScene();
            content::BuildAdvertLayer();
        });
        world.LoadScene(scene);
        for (int i = 0; i < 120; ++i) world.Step(kFrame);
        auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance();
        advertsReady = ads && ads->IsInterstitialReady() && ads->IsRewardReady();
        auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < rounds; ++r)
            for (int i = 0; i < kFramesPerRound; ++i) world.Step(kFrame);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(folder);
    return seconds / (rounds * kFramesPerRound);
}

void BM_FrameWithAndWithoutTheAdvertLayer(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    double without = 0, with = 0;
    bool ready = false, unused = false;
    for (auto _ : state) {
        without = SecondsPerFrame("UIDemo", 10, unused);
        with = SecondsPerFrame("UIDemoWithAdverts", 10, ready);
    }
    state.counters["without_us"] = without * 1e6;
    state.counters["with_us"] = with * 1e6;
    state.counters["ratio"] = with / without;
    if (!ready) state.SkipWithError("the adverts were not ready after the warm-up");
}
BENCHMARK(BM_FrameWithAndWithoutTheAdvertLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
