/*
 * Connects an SDL window to the engine: it opens the window, picks a hardware or software
 * renderer, and turns SDL events into engine calls and injected input. Open must succeed before
 * frames can run, and Run calls it when there is no renderer yet. StepFrame then handles waiting
 * events, steps the engine by the measured time, presents the picture and sleeps if the frame was
 * short. Close undoes whatever Open managed to set up, so it also serves as the cleanup after a
 * failed start.
 */
#include "engine/sdl/WindowBackend.h"

#include <SDL.h>

#include <filesystem>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlKeys.h"

namespace engine {
namespace {

// Pacing when nothing else holds the frame rate back (no vsync, no target set).
constexpr int kFallbackFrameRate = 60;

// Whether `renderer` draws through a CPU rasteriser posing as OpenGL (Mesa's llvmpipe or softpipe, as on
// a machine without a GPU or under Xvfb). Such a driver draws our 2D frames no faster than SDL's own
// software renderer but brings its shader compiler and heap, about 100 MB more resident memory.
bool DrawsThroughSoftwareOpenGl(SDL_Renderer* renderer) {
    // Must run while the renderer's OpenGL context is current, as it is just after creation,
    // because glGetString answers for the current context. If the driver name or the string cannot
    // be had, the answer is false and the renderer is kept.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(cpu) != std::string_view::npos) return true;
    return false;
}

// Whether the machine has no GPU device at all (Linux's DRM nodes), so any OpenGL would be a CPU
// rasteriser. Decided before OpenGL is loaded: once loaded, its libraries stay for the whole run.
bool HasNoGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    // With the error code, a missing /dev/dri gives an empty walk instead of an exception, and so
    // counts as no GPU. Names such as card0 or renderD128 count as a device.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return false;
    }
    return true;
#else
    // Elsewhere a GPU is assumed; the check for a CPU rasteriser after the renderer is made still
    // applies.
    return false;
#endif
}

}  // namespace

// The run reads its settings from def_, since the parameter has been moved from by then. This
// relies on def_ being declared before run_, as members are initialised in declaration order.
WindowBackend::WindowBackend(Engine& engine, WindowDef def)
    : engine_(engine), def_(std::move(def)), run_(engine, def_.maxFrames, def_.screenshotPath) {}

WindowBackend::~WindowBackend() {
    Close();
}

bool WindowBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: SDL video could not start: {}", SDL_GetError());
        return false;
    }
    // Set before the window is tried, so that Close gives the subsystems back if the next step
    // fails.
    videoStarted_ = true;
    if (!OpenWindowAndRenderer()) {
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    rendererName_ = info.name ? info.name : "";
    // Read from the renderer that was made, not from def_.vsync, since a request for vsync may not
    // be met. Pace relies on this to know whether presenting holds the frame rate back.
    vsyncActive_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer_ = std::make_unique<Renderer>(sdl_);
    SyncScreen();
    // The render system gets a plain pointer while renderer_ keeps ownership, which is why Close
    // detaches before it resets renderer_.
    engine_.GetSystem<RenderSystem>().Attach(renderer_.get(), /*everyFrame=*/true);
    return true;
}

bool WindowBackend::OpenWindowAndRenderer() {
    // With high DPI allowed, the drawable may have more pixels than the window has points.
    // SyncScreen therefore asks for the output size, and WindowToScreen scales mouse positions.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (def_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(def_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def_.width,
                               def_.height, flags);
    if (!window_) {
        Log::Error("Window: cannot open a window: {}", SDL_GetError());
        return false;
    }
    // A driver the player chose (SDL_RENDER_DRIVER) is kept whatever it is.
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // A chosen driver skips this test and the one for a CPU rasteriser, but if it cannot be
    // created the software renderer is still tried.
    bool software = !driverChosen && HasNoGpuDevice();
    if (software) {
        Log::Info("Window: no GPU here; drawing with SDL's software renderer");
    } else {
        sdl_ = SDL_CreateRenderer(window_, -1,
                                  SDL_RENDERER_ACCELERATED | (def_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!sdl_) {
            Log::Info("Window: no hardware renderer ({}); drawing in software", SDL_GetError());
            software = true;
        } else if (!driverChosen && DrawsThroughSoftwareOpenGl(sdl_)) {
            // A GPU machine whose display offers only a CPU OpenGL (a virtual display): SDL's software
            // renderer is the faster of the two.
            Log::Info("Window: OpenGL is a CPU rasteriser here; drawing with SDL's software renderer");
            // SDL allows one renderer per window, so this one has to go before the software
            // renderer is made.
            SDL_DestroyRenderer(sdl_);
            sdl_ = nullptr;
            software = true;
        }
    }
    if (software) {
        // It draws into the window's surface, which must not be backed by OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_) Log::Error("Window: cannot make a renderer: {}", SDL_GetError());
    return sdl_ != nullptr;
}

// Takes things down in reverse order of their making: the render system lets go, then the wrapper,
// SDL's renderer, the window and the subsystems. Pointers and the flag are cleared, so the
// destructor may call this again after an explicit Close or a failed Open.
void WindowBackend::Close() {
    if (Engine::CurrentOrNull() == &engine_) engine_.GetSystem<RenderSystem>().Detach();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    sdl_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

void WindowBackend::SyncScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    Screen::SetResolution(w, h);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // A failed display or DPI query reports 0, so a stale or half-written value never reaches
    // Screen.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    Screen::SetDpi(ddpi);
}

Vec2 WindowBackend::WindowToScreen(float x, float y) const {
    // Window coordinates are logical points from the top; the screen is drawable pixels from the
    // bottom, inside the game's view when the output letterboxes.
    int ww = 1, wh = 1;
    // The sizes start at 1 and are clamped to at least 1, so a window reporting zero size cannot
    // cause a division by zero. Example: for an 800 x 600 window with 1600 x 1200 output, the
    // point (100, 50) is scaled by 2 and flipped to (200, 1100) before OutputToView.
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(Screen::outputWidth()) / static_cast<float>(std::max(1, ww));
    float sy = static_cast<float>(Screen::outputHeight()) / static_cast<float>(std::max(1, wh));
    return Screen::OutputToView({x * sx, static_cast<float>(Screen::outputHeight()) - y * sy});
}

void WindowBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine_.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL sends this for size changes made by the user and by the program alike, so
                // the screen is synced here alone.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreen();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine_.SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    engine_.SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.SetPaused(false);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // With a scripted pointer, real mouse and touch events are ignored so they cannot mix
            // with the script's; keys and text still get through.
            if (!def_.scriptedPointer) HandlePointerEvent(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = SdlKeys::ToKeyCode(e.key.keysym.sym))
                Input::InjectKey(*key, e.type == SDL_KEYDOWN);
            break;
        // Typed text comes apart from key presses, since layouts, dead keys and input methods
        // decide which characters a press produces.
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

void WindowBackend::HandlePointerEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; letting them through would report a
            // finger's movement twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectPointerMove(
                    WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 p = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Only the left button acts as the pointer and carries a position; right and middle go
            // in as plain buttons 1 and 2.
            if (e.button.button == SDL_BUTTON_LEFT)
                Input::InjectPointer(p, down);
            else if (e.button.button == SDL_BUTTON_RIGHT)
                Input::InjectButton(1, down);
            else if (e.button.button == SDL_BUTTON_MIDDLE)
                Input::InjectButton(2, down);
            break;
        }
        default: {  // finger down, motion, up
            // The first finger down is the primary pointer until it lifts; others are ignored.
            auto id = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN && primaryFinger_ < 0) primaryFinger_ = id;
            if (id != primaryFinger_) break;
            // Finger positions run from 0 to 1 across the window, so they scale straight to output
            // pixels without the window's size. On a 1600 x 1200 output, (0.25, 0.25) becomes
            // (400, 900) counted from the bottom.
            Vec2 p = Screen::OutputToView({e.tfinger.x * static_cast<float>(Screen::outputWidth()),
                                           (1 - e.tfinger.y) * static_cast<float>(Screen::outputHeight())});
            if (e.type == SDL_FINGERMOTION) {
                Input::InjectPointerMove(p);
            } else {
                Input::InjectPointer(p, e.type == SDL_FINGERDOWN);
                // Cleared only after the release has been injected. A second finger already
                // resting on the screen does not take over, because only a new finger-down can
                // claim the role.
                if (e.type == SDL_FINGERUP) primaryFinger_ = -1;
            }
            break;
        }
    }
}

void WindowBackend::Pace(uint64_t frameStart) {
    int fps = Application::targetFrameRate();
    // A target set by the application wins. Without one, 0 leaves pacing to vsync, but a paused
    // engine is held to the fallback rate even with vsync.
    if (fps <= 0) fps = vsyncActive_ && !engine_.paused() ? 0 : kFallbackFrameRate;
    if (fps <= 0) return;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t due = frameStart + freq / static_cast<uint64_t>(fps);
    uint64_t now = SDL_GetPerformanceCounter();
    // Comparing sums keeps a late frame from wrapping the unsigned difference, and waits of a
    // millisecond or less are skipped. Example: at 60 fps with a counter of 1,000,000,000 ticks
    // per second, a frame that took 5 ms has about 11.67 ms left and sleeps 11 ms.
    if (now + freq / 1000 < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / freq));
}

bool WindowBackend::StepFrame() {
    if (!sdl_) return false;
    const uint64_t start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Tested after the events and again after the step: a quit from the window starts no further
    // frame, while one requested during the step still has its frame presented and counted.
    if (engine_.quitRequested()) return false;
    // Measured from start to start, so it includes the previous frame's sleep in Pace. The first
    // frame has no earlier start and takes 1/60 s.
    float delta = lastCounter_ ? static_cast<float>(static_cast<double>(start - lastCounter_) /
                                                    static_cast<double>(SDL_GetPerformanceFrequency()))
                               : 1.0f / kFallbackFrameRate;
    lastCounter_ = start;
    lastDelta_ = delta;
    engine_.Step(delta);
    SDL_RenderPresent(sdl_);
    ++frames_;
    Pace(start);
    return !engine_.quitRequested();
}

int64_t WindowBackend::Run() {
    // If the window cannot be opened, the result is 0 and no frame is run.
    if (!sdl_ && !Open()) return 0;
    return run_.Run([this] { return StepFrame(); }, [this] { return frames_; });
}

void WindowBackend::Finish() {
    run_.Finish();
}

}  // namespace engine
