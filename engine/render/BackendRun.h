#pragma once
// How a backend's run goes and ends, the same in the window and headless: frames until the
// application quits or the frame limit is reached; the last frame of a limited run draws itself for
// the screenshot, and a run that ends otherwise is captured as it stands when it finishes; then the
// quit message, once.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Engine;

class BackendRun {
  public:
    BackendRun(Engine& engine, int64_t maxFrames, std::string screenshotPath)
        : engine_(engine), maxFrames_(maxFrames), screenshotPath_(std::move(screenshotPath)) {}

    // Runs `stepFrame` (one frame; false once the application quits) while `frames()` is below the
    // limit, then Finish. Returns the frames run.
    int64_t Run(const std::function<bool()>& stepFrame, const std::function<int64_t()>& frames);
    // Writes the screenshot unless the last frame did, and sends the quit message. Once.
    void Finish();
    bool screenshotWritten() const { return screenshotWritten_; }

  private:
    Engine& engine_;
    int64_t maxFrames_;
    std::string screenshotPath_;
    bool screenshotTaken_ = false;  // attempted
    bool screenshotWritten_ = false;
    bool finished_ = false;
};

}  // namespace engine
