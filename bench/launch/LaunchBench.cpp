// Time from process start to the first frame of the launch screen, headless and in the window, as a
// ratio to a bare SDL program that opens the same window and draws one frame (headless: SDL's
// offscreen driver); and each run's peak resident memory. Every run is a fresh process on a fresh
// data folder (a first launch): `elements --frames 1` starts, builds the splash scene, steps and
// draws its first frame (headless: renders it, as for a screenshot) and quits. The window case needs a
// display (run under xvfb-run); without one it is skipped.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    double peakMb = 0;
    bool ok = false;
};

Run Spawn(std::vector<std::string> args, bool offscreen) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (offscreen) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string FreshFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("launch-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

void BM_LaunchToFirstFrame(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    double game = 0, bare = 0, gamePeak = 0, barePeak = 0;
    int n = 0;
    for (auto _ : state) {
        const std::string folder = FreshFolder();
        std::vector<std::string> args{ELEMENTS_EXECUTABLE, "--frames", "1", "--data-dir", folder};
        if (!window) {
            args.insert(args.begin() + 1, "--headless");
            args.insert(args.end(), {"--screenshot", folder + "/first.png"});
        }
        Run g = Spawn(args, false);
        Run b = Spawn({BARE_WINDOW_EXECUTABLE}, !window);
        if (!g.ok || !b.ok) {
            state.SkipWithError(g.ok ? "the bare program failed" : "elements failed");
            return;
        }
        state.SetIterationTime(g.seconds);
        game += g.seconds;
        bare += b.seconds;
        gamePeak = std::max(gamePeak, g.peakMb);
        barePeak = std::max(barePeak, b.peakMb);
        ++n;
        std::filesystem::remove_all(folder);
    }
    state.counters["game_ms"] = 1000 * game / n;
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["ratio"] = game / bare;
    state.counters["game_peak_MB"] = gamePeak;
    state.counters["bare_peak_MB"] = barePeak;
}

BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, headless, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, window, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
