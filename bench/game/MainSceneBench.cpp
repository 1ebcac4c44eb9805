// The main scene's hot paths on the shipped content, without rendering: one frame with 300 pieces on
// the board (idle, with the first launch's tutorial running, and with a piece dragged over them), and
// one drop that merges into something new, cold and warm, each against a bare atomic write of the
// save's size.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::ElementEntity;
using Tolvarin::Runtime::UI::MainSceneUIController;

constexpr float kFrame = 1.0f / 60;

// The main scene on a data folder of its own: a first launch, whose tutorial takes the board, or a
// player who has found one element more than the starters.
class MainSceneWorld {
  public:
    explicit MainSceneWorld(bool firstLaunch = false) {
        folder_ = std::filesystem::temp_directory_path() / ("main-scene-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        if (!firstLaunch)
            engine::SaveStore((folder_ / "save.json").string())
                .Save(ElementsSO::UnlockedIdSaveKey, std::vector<int>{1, 2, 3, 4, 14, 364});
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        content::AddResourceRoots();
        content::RegisterScenes(world);
        world.LoadScene("MainScene");
        Frames(20);
        board = world.FindRoot("Canvas")->GetComponent<MainSceneUIController>();
    }
    ~MainSceneWorld() { std::filesystem::remove_all(folder_); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    engine::Vec2 Screen(engine::Vec2 worldPoint) const {
        return engine::Camera::main()->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy();
    }

    const std::filesystem::path& folder() const { return folder_; }

    engine::Engine world;
    MainSceneUIController* board = nullptr;

  private:
    std::filesystem::path folder_;
};

// 300 pieces of the starters spread over the board, their appear animations over.
void FillBoard(MainSceneWorld& w) {
    const int starters[] = {1, 2, 3, 4, 14};
    engine::Rng rng(5);
    for (int i = 0; i < 300; ++i)
        w.board->GetFromPool({rng.Range(-2.6f, 2.6f), rng.Range(-1.2f, 3.2f)}, starters[i % 5]);
    w.Frames(30);
}

int TutorialStep(const MainSceneWorld& w) {
    const auto* tutorial = w.board->tutorialWindow.Get();
    return tutorial ? static_cast<int>(tutorial->CurrentStep()) : -1;
}

void FrameWith300Pieces(benchmark::State& state, bool firstLaunch) {
    MainSceneWorld w(firstLaunch);
    FillBoard(w);
    for (auto _ : state) w.world.Step(kFrame);
    state.counters["pieces"] = static_cast<double>(w.board->Pieces().OnBoard().size());
    state.counters["tutorial_step"] = TutorialStep(w);
}

void BM_MainSceneFrameWith300Pieces(benchmark::State& state) {
    FrameWith300Pieces(state, false);
}
BENCHMARK(BM_MainSceneFrameWith300Pieces)->Unit(benchmark::kMicrosecond);

// The same frame on a first launch: the tutorial's first step, its drag hand looping.
void BM_MainSceneFrameWith300PiecesInTutorial(benchmark::State& state) {
    FrameWith300Pieces(state, true);
}
BENCHMARK(BM_MainSceneFrameWith300PiecesInTutorial)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameDraggingOver300Pieces(benchmark::State& state) {
    MainSceneWorld w;
    FillBoard(w);
    // Press the piece on top and keep it moving in a circle over the others.
    ElementEntity* top = w.board->Pieces().OnBoard().back().Get();
    engine::Vec2 centre = top->transform()->position().xy();
    engine::Input::InjectPointer(w.Screen(centre), true);
    w.world.Step(kFrame);
    float angle = 0;
    for (auto _ : state) {
        angle += 0.2f;
        engine::Vec2 at = centre + engine::Vec2{std::cos(angle), std::sin(angle)} * 0.8f;
        engine::Input::InjectPointer(w.Screen(at), true);
        w.world.Step(kFrame);
    }
    state.counters["dragging"] = w.board->Target() == top ? 1 : 0;
}
BENCHMARK(BM_MainSceneFrameDraggingOver300Pieces)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A bare atomic, fsync'd write of `bytes` bytes next to the save: the floor under any discovery,
// which must reach the disk before the player hears of it.
double BareWriteSeconds(const std::filesystem::path& folder, size_t bytes) {
    const std::string contents(bytes, 'x');
    const auto start = std::chrono::steady_clock::now();
    engine::AtomicFile::Write((folder / "bare.json").string(), contents);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One merging drop that discovers a new element each repetition (the recipe lookup, the result
// piece, the discovery with its save and its listeners, the reveal's first step, the list's
// rebuild), timed against a bare atomic write of the save's size in the same repetition: the
// counter "ratio" is drop time over bare write time. Cold: the element's art was never shown; the
// drop follows a pick-up and a drag of a tenth of a second, as the player makes it (the pick-up starts
// decoding the icons of what the piece can make). Without pick-up: the bare call, nothing ahead.
// Warm: the element's art has been shown before (a piece of it went on and off the board).
enum class Drop { Cold, ColdWithoutPickUp, Warm };
constexpr std::chrono::milliseconds kDragTime{100};  // the real time of the drag before a drop

void DropThatMerges(benchmark::State& state, Drop kind) {
    MainSceneWorld w;
    ElementsSO& catalogue = ElementsSO::Instance();
    int merged = 0;
    double dropSeconds = 0, dropCpuSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        // Two pieces of a recipe whose element is still hidden; the last reveal closed.
        auto hidden = catalogue.GetAllHiddenElement();
        if (hidden.empty()) {
            state.SkipWithError("everything is discovered");
            break;
        }
        const std::vector<int>& recipe = hidden.front().recipe;
        if (kind == Drop::Warm) {
            w.board->ReturnPool(w.board->GetFromPool({0, 1}, hidden.front().id));
            catalogue.GetIconById(hidden.front().id);
        }
        ElementEntity* target = w.board->GetFromPool({-0.2f, 1}, recipe.front());
        ElementEntity* root = w.board->GetFromPool({0.2f, 1}, recipe.back());
        if (kind == Drop::Cold) {
            w.board->PrefetchResultsOf(*root);
            w.Frames(6);
            std::this_thread::sleep_for(kDragTime);
        }

        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        merged += w.board->TryMergeElement(target, root);
        const double drop = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(drop);
        dropSeconds += drop;
        dropCpuSeconds += ThreadCpuSeconds() - cpuStart;
        // After the same idle time as the drop's save: a disk left idle syncs more slowly.
        if (kind == Drop::Cold) std::this_thread::sleep_for(kDragTime);
        bareSeconds += BareWriteSeconds(w.folder(), std::filesystem::file_size(w.folder() / "save.json"));

        // Every reveal the drop queued is tapped away.
        auto* queue = w.world.FindRoot("Canvas")->GetComponent<Tolvarin::Runtime::UI::CommandHandler>();
        while (queue->CurrentCommand()) {
            w.board->unlockedElementUIHandler->TapToContinue();
            w.Frames(20);
        }
        w.board->ClearAllEntity();
    }
    state.counters["merged"] = merged;
    const double iterations = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["bare_write_us"] = bareSeconds * 1e6 / iterations;
    state.counters["drop_cpu_us"] = dropCpuSeconds * 1e6 / iterations;  // the main thread's own work
    state.counters["ratio"] = bareSeconds > 0 ? dropSeconds / bareSeconds : 0;
}

void BM_DropThatMergesCold(benchmark::State& state) {
    DropThatMerges(state, Drop::Cold);
}
BENCHMARK(BM_DropThatMergesCold)->Unit(benchmark::kMicrosecond)->Iterations(150)->UseManualTime();

void BM_DropThatMergesColdWithoutPickUp(benchmark::State& state) {
    DropThatMerges(state, Drop::ColdWithoutPickUp);
}
BENCHMARK(BM_DropThatMergesColdWithoutPickUp)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(150)
    ->UseManualTime();

void BM_DropThatMergesWarm(benchmark::State& state) {
    DropThatMerges(state, Drop::Warm);
}
BENCHMARK(BM_DropThatMergesWarm)->Unit(benchmark::kMicrosecond)->Iterations(150)->UseManualTime();

}  // namespace
