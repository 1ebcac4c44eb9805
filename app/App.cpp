/*
 * Takes the command line through a row of checks, each ending the run early with a message on
 * stderr, then loads one scene and hands the world to a windowed or headless backend. RunBackend
 * is a template because it needs only the calls both backends offer: Run, StepFrame, frameSeconds,
 * Finish and screenshotWritten. One seed feeds both the engine and the random pointer driver. The
 * objects are locals of Run, so the order of their declarations decides teardown: devices close
 * first, then the window, then the world.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/DesktopUrlOpener.h"
#include "content/ContentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/play/MonkeyDriver.h"
#include "engine/play/PlayDriver.h"
#include "engine/play/PlayScript.h"
#include "engine/sdl/WindowBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/network/Reachability.h"

namespace app {
namespace {

// A variable set to an empty string counts as absent. Only the environment is read, so a stale
// display name passes here and shows up later, when window.Open() fails in Run.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The driver of a `--play` or `--monkey` run. Made before the first scene loads, so it sees the
// scene's start-up (its log lines, its errors).
struct Driver {
    // Kept apart from play because the file is read before the engine exists, while play needs a
    // world to be made.
    std::optional<engine::PlayScript> script;
    std::unique_ptr<engine::PlayDriver> play;
    std::unique_ptr<engine::MonkeyDriver> monkey;

    // At most one driver is set, since ParseOptions refuses --play with --monkey. A loaded script
    // alone does not count.
    bool active() const { return play || monkey; }
};

// Sound and rumble for a windowed run: both fail softly (logged) on a machine without the device,
// and close before the window backend shuts SDL down.
class Devices {
  public:
    // Holds a reference into the world, so the world must outlive this object.
    explicit Devices(engine::Engine& world) : audio_(world.GetSystem<engine::AudioSystem>()) {
        audio_.OpenDevice();
        platform::haptics::Haptics::OpenDevice();
    }
    ~Devices() {
        platform::haptics::Haptics::CloseDevice();
        audio_.CloseDevice();
    }
    // A copy would close both devices a second time when destroyed.
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

  private:
    engine::AudioSystem& audio_;
};

// Runs the backend to the end, by itself or under the driver; returns the exit code.
template <typename Backend>
int RunBackend(Backend& backend, Driver& driver, const AppOptions& opts) {
    if (!driver.active()) {
        backend.Run();
    } else {
        // The driver steps frames through these callbacks, which refer to the backend and so must
        // not outlive it.
        engine::PlayHost host{[&] { return backend.StepFrame(); }, [&] { return backend.frameSeconds(); }};
        engine::PlayOutcome outcome =
            driver.play ? driver.play->Run(*driver.script, host) : driver.monkey->Run(host);
        if (driver.monkey) std::printf("%s\n", driver.monkey->Summary().c_str());
        // Comes before the outcome test, so a failed run is finished too.
        backend.Finish();
        if (!outcome.ok()) {
            std::fprintf(stderr, "%s\n", outcome.message.c_str());
            return outcome.exitCode;
        }
    }
    // A screenshot that was asked for but not written turns a good run into exit code 1. A
    // driver's failure has already returned its own code above.
    return opts.screenshot.empty() || backend.screenshotWritten() ? 0 : 1;
}

}  // namespace

int Run(int argc, const char* const* argv) {
    auto parsed = ParseOptions(argc, argv);
    if (auto* err = std::get_if<OptionsError>(&parsed)) {
        std::fprintf(stderr, "elements: %s\n", err->message.c_str());
        return 2;
    }
    AppOptions opts = std::get<AppOptions>(parsed);
    // Tested before the display check, so --help also works on a machine without one.
    if (opts.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!opts.headless && !HasDisplay()) {
        std::fprintf(stderr, "elements: no display found; run with --headless to play without a window\n");
        return 1;
    }

    Driver driver;
    if (!opts.playScript.empty()) {
        auto loaded = engine::PlayScript::Load(opts.playScript);
        if (auto* err = std::get_if<engine::PlayScriptError>(&loaded)) {
            std::fprintf(stderr, "%s\n", engine::PlayScript::Describe(*err, opts.playScript).c_str());
            return 2;
        }
        driver.script = std::move(std::get<engine::PlayScript>(loaded));
    }

    std::string dataDir = opts.dataDir.empty() ? DefaultDataDir() : opts.dataDir;
    std::error_code ec;
    // With an error_code the call reports failure instead of throwing; a folder that already
    // exists is no error.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "elements: cannot create the data folder '%s': %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::Application::SetPersistentDataPath(dataDir);

    // seedGiven is tested rather than the value, so --seed 0 is honoured and not replaced by the
    // clock.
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
    if (driver.script) driver.play = std::make_unique<engine::PlayDriver>(world);
    // Zero actions still makes a driver; only the default of -1 means none.
    if (opts.monkeyActions >= 0)
        driver.monkey = std::make_unique<engine::MonkeyDriver>(
            world, engine::MonkeyDef{.actions = opts.monkeyActions, .seed = seed});
    // Before the first scene, so everything it starts sees the network as the stand-in reports it.
    platform::network::Reachability::Current();
    world.LoadScene(scene);

    if (!opts.headless) {
        engine::WindowDef def{
            .maxFrames = opts.frames, .screenshotPath = opts.screenshot, .scriptedPointer = driver.active()};
        // ParseOptions accepts only two positive sizes, so testing the width covers the height.
        // Otherwise the default size in the def stays.
        if (opts.windowWidth > 0) {
            def.width = opts.windowWidth;
            def.height = opts.windowHeight;
        }
        engine::WindowBackend window(world, def);
        if (!window.Open()) {
            std::fprintf(stderr, "elements: cannot open a window; run with --headless to play without one\n");
            return 1;
        }
        Devices devices(world);
        // A player's window opens the store page in the desktop's browser; scripted runs are tests,
        // which only record the URL.
        if (!driver.active())
            engine::Application::SetUrlHandler([](const std::string& url) { OpenWithDesktop(url); });
        return RunBackend(window, driver, opts);
    }
    engine::HeadlessDef def{.maxFrames = opts.frames, .screenshotPath = opts.screenshot};
    if (opts.windowWidth > 0) {
        def.width = opts.windowWidth;
        def.height = opts.windowHeight;
    }
    // This path opens no sound or rumble device and installs no URL handler.
    engine::HeadlessBackend backend(world, def);
    return RunBackend(backend, driver, opts);
}

}  // namespace app
