#pragma once
// Runs the engine in an SDL2 window: a resizable portrait window (450 x 975 logical pixels by default,
// high-dpi aware, so the screen is the window's drawable size in pixels), a hardware renderer with a
// software fallback, frames paced by vsync or the application's frame-rate target, and the mouse and
// the first touch as the primary pointer. Minimising pauses the application; closing the window quits.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/BackendRun.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Engine;
class Renderer;

struct WindowDef {
    std::string title = "elements";
    int width = 450;  // logical pixels
    int height = 975;
    int64_t maxFrames = -1;        // -1: until the window is closed
    std::string screenshotPath{};  // written from the last frame; empty: none
    bool vsync = true;
    bool hidden = false;  // for tests: a window that is never shown
    // A driver moves the pointer (a script, the random-input driver): the window's own mouse and
    // touches are ignored, so a hand on the mouse cannot disturb the replay.
    bool scriptedPointer = false;
};

class WindowBackend {
  public:
    WindowBackend(Engine& engine, WindowDef def);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Makes the window and its renderer; false (with one error line) when there is no usable display.
    bool Open();
    // Runs until the window closes, the application quits or the frame limit is reached; returns the
    // number of frames.
    int64_t Run();
    // One frame: events, the engine's step (which draws), present. False once the application quits.
    bool StepFrame();
    // Ends a run: writes `screenshotPath` from the state as it is (unless the last frame of a limited
    // run already did) and sends the quit message. Once; Run calls it.
    void Finish();

    int64_t frames() const { return frames_; }
    // Real seconds the last frame stood for, as handed to the engine.
    double frameSeconds() const { return lastDelta_; }
    bool screenshotWritten() const { return run_.screenshotWritten(); }
    // The renderer SDL gave us, e.g. "opengl" or "software".
    const std::string& rendererName() const { return rendererName_; }

  private:
    // The window and its renderer: hardware when there is a GPU, SDL's software renderer otherwise.
    bool OpenWindowAndRenderer();
    void HandleEvent(const SDL_Event& e);
    void HandlePointerEvent(const SDL_Event& e);
    void SyncScreen();
    Vec2 WindowToScreen(float x, float y) const;
    void Pace(uint64_t frameStart);
    void Close();

    Engine& engine_;
    WindowDef def_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string rendererName_;
    bool videoStarted_ = false;
    bool vsyncActive_ = false;
    int64_t frames_ = 0;
    uint64_t lastCounter_ = 0;
    double lastDelta_ = 0;
    int64_t primaryFinger_ = -1;
    BackendRun run_;
};

}  // namespace engine
