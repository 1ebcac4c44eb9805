/*
 * Steps an Engine at a fixed delta, with no window. The constructor sets the screen's size and
 * density and attaches the offscreen renderer if its target is valid; Run then passes StepFrame
 * and the frame count to the shared BackendRun.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Engine& engine, HeadlessDef def)
    : engine_(engine), def_(std::move(def)), run_(engine, def_.maxFrames, def_.screenshotPath) {
    Screen::SetResolution(def_.width, def_.height);
    Screen::SetDpi(def_.dpi);
    target_ = std::make_unique<OffscreenTarget>(def_.width, def_.height);
    if (target_->valid())
        engine_.GetSystem<RenderSystem>().Attach(&target_->renderer(), /*everyFrame=*/false);
}

HeadlessBackend::~HeadlessBackend() {
    // Members are destroyed after this body, so the render system lets go of the renderer while
    // target_ still owns it.
    engine_.GetSystem<RenderSystem>().Detach();
}

bool HeadlessBackend::StepFrame() {
    if (engine_.quitRequested()) return false;
    engine_.Step(def_.frameDelta);
    ++frames_;
    // The frame in which the application quits is still counted, though it returns false.
    return !engine_.quitRequested();
}

int64_t HeadlessBackend::Run() {
    return run_.Run([this] { return StepFrame(); }, [this] { return frames_; });
}

void HeadlessBackend::Finish() {
    run_.Finish();
}

}  // namespace engine
