/*
 * Steps frames until the application quits, the step reports false or the limit is reached, then
 * finishes the run. The screenshot is either requested before the last permitted frame, which then
 * draws it, or taken by Finish from the state at the end.
 */
#include "engine/render/BackendRun.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

int64_t BackendRun::Run(const std::function<bool()>& stepFrame, const std::function<int64_t()>& frames) {
    auto& render = engine_.GetSystem<RenderSystem>();
    const bool wantShot = !screenshotPath_.empty();
    while (!engine_.quitRequested()) {
        const int64_t before = frames();
        if (maxFrames_ >= 0 && before >= maxFrames_) break;
        // With a limit of 3 and 2 frames run, 2 + 1 == 3 marks the coming frame as last. A
        // negative limit never does, so such a run is captured in Finish.
        const bool last = wantShot && maxFrames_ >= 0 && before + 1 == maxFrames_;
        const int writtenBefore = render.capturesWritten();
        if (last) render.RequestCapture(screenshotPath_);
        const bool running = stepFrame();
        // A quit that arrived with the last frame's events stopped it before it drew.
        if (last && frames() > before) {
            screenshotTaken_ = true;
            screenshotWritten_ = render.capturesWritten() > writtenBefore;
        }
        if (!running) break;
    }
    Finish();
    return frames();
}

void BackendRun::Finish() {
    if (finished_) return;
    finished_ = true;
    if (!screenshotPath_.empty() && !screenshotTaken_)
        screenshotWritten_ = engine_.GetSystem<RenderSystem>().CaptureNow(screenshotPath_);
    screenshotTaken_ = true;
    engine_.Quit();
}

}  // namespace engine
