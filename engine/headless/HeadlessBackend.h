#pragma once
// Runs the engine without a window: a stepped clock with a fixed delta, frame after frame, until the
// application quits or the frame limit is reached (which then runs the quit path). The screen has a
// fixed size and density; frames are drawn with SDL's software renderer only when a screenshot is
// asked for (ScreenCapture, or `screenshotPath`, written from the last frame). Pointer input is
// scripted through Input::InjectPointer between frames. A driver that runs the frames itself
// (StepFrame) ends the run with Finish, as Run does.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/BackendRun.h"

namespace engine {

class Engine;
class OffscreenTarget;

struct HeadlessDef {
    float frameDelta = 1.0f / 60.0f;
    int64_t maxFrames = -1;  // -1: until the application quits
    int width = 540;
    int height = 1170;
    float dpi = 160;
    std::string screenshotPath{};  // empty: none
};

class HeadlessBackend {
  public:
    HeadlessBackend(Engine& engine, HeadlessDef def);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Returns the number of frames run.
    int64_t Run();
    // One frame, for drivers that interleave their own work; false once the application quits.
    bool StepFrame();
    // Ends a run: writes `screenshotPath` from the state as it is (unless the last frame of a limited
    // run already did) and sends the quit message. Once; Run calls it.
    void Finish();
    int64_t frames() const { return frames_; }
    // Real seconds each frame stands for (the fixed step).
    double frameSeconds() const { return def_.frameDelta; }
    // Whether the screenshot of `screenshotPath` was written.
    bool screenshotWritten() const { return run_.screenshotWritten(); }
    OffscreenTarget& target() { return *target_; }

  private:
    Engine& engine_;
    HeadlessDef def_;
    std::unique_ptr<OffscreenTarget> target_;
    int64_t frames_ = 0;
    BackendRun run_;
};

}  // namespace engine
