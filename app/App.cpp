#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AppOptions.h"
#include "content/ContentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/WindowBackend.h"

namespace app {
namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int Run(int argc, const char* const* argv) {
    auto parsed = ParseOptions(argc, argv);
    if (auto* err = std::get_if<OptionsError>(&parsed)) {
        std::fprintf(stderr, "elements: %s\n", err->message.c_str());
        return 2;
    }
    AppOptions opts = std::get<AppOptions>(parsed);
    if (opts.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!opts.headless && !HasDisplay()) {
        std::fprintf(stderr, "elements: no display found; run with --headless to play without a window\n");
        return 1;
    }

    std::string dataDir = opts.dataDir.empty() ? DefaultDataDir() : opts.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "elements: cannot create the data folder '%s': %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::Application::SetPersistentDataPath(dataDir);

    uint64_t seed = opts.seedGiven
                        ? opts.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Engine world(engine::EngineDef{.seed = seed});
    content::AddResourceRoots();
    content::RegisterScenes(world);
    std::string scene = opts.scene.empty() ? content::FirstScene() : opts.scene;
    if (!world.HasScene(scene)) {
        std::fprintf(stderr, "elements: unknown scene '%s'\n", scene.c_str());
        return 2;
    }
    world.LoadScene(scene);

    if (!opts.headless) {
        engine::WindowBackend window(world, engine::WindowDef{.maxFrames = opts.frames, .screenshotPath = opts.screenshot});
        if (!window.Open()) {
            std::fprintf(stderr, "elements: cannot open a window; run with --headless to play without one\n");
            return 1;
        }
        window.Run();
        return opts.screenshot.empty() || window.screenshotWritten() ? 0 : 1;
    }
    engine::HeadlessBackend backend(world, engine::HeadlessDef{.maxFrames = opts.frames, .screenshotPath = opts.screenshot});
    backend.Run();
    return opts.screenshot.empty() || backend.screenshotWritten() ? 0 : 1;
}

}  // namespace app
