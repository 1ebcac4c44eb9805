#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Engine& engine, HeadlessDef def) : engine_(engine), def_(std::move(def)) {
    Screen::SetResolution(def_.width, def_.height);
    Screen::SetDpi(def_.dpi);
    target_ = std::make_unique<OffscreenTarget>(def_.width, def_.height);
    if (target_->valid())
        engine_.GetSystem<RenderSystem>().Attach(&target_->renderer(), /*everyFrame=*/false);
}

HeadlessBackend::~HeadlessBackend() {
    engine_.GetSystem<RenderSystem>().Detach();
}

bool HeadlessBackend::StepFrame() {
    if (engine_.quitRequested()) return false;
    engine_.Step(def_.frameDelta);
    ++frames_;
    return !engine_.quitRequested();
}

int64_t HeadlessBackend::Run() {
    auto& render = engine_.GetSystem<RenderSystem>();
    const bool wantShot = !def_.screenshotPath.empty();
    while (!engine_.quitRequested()) {
        if (def_.maxFrames >= 0 && frames_ >= def_.maxFrames) break;
        // The last frame of a limited run draws itself for the screenshot, in its own render phase.
        const bool last = wantShot && def_.maxFrames >= 0 && frames_ + 1 == def_.maxFrames;
        const int writtenBefore = render.capturesWritten();
        if (last) render.RequestCapture(def_.screenshotPath);
        StepFrame();
        if (last) {
            screenshotTaken_ = true;
            screenshotWritten_ = render.capturesWritten() > writtenBefore;
        }
    }
    Finish();
    return frames_;
}

void HeadlessBackend::Finish() {
    if (finished_) return;
    finished_ = true;
    // A run that ended by quitting (or ran no frame) shows its state as it is now.
    if (!def_.screenshotPath.empty() && !screenshotTaken_)
        screenshotWritten_ = engine_.GetSystem<RenderSystem>().CaptureNow(def_.screenshotPath);
    screenshotTaken_ = true;
    engine_.Quit();
}

}  // namespace engine
