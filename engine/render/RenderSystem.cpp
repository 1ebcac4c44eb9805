/*
 * Draws through a borrowed renderer and writes queued screenshots in the render phase. A capture
 * taken immediately draws a frame of its own and leaves the queue alone.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderSystem::Attach(Renderer* renderer, bool everyFrame) {
    renderer_ = renderer;
    everyFrame_ = everyFrame;
    // The frame count restarts with each renderer; capturesWritten_ keeps its total.
    framesDrawn_ = 0;
}

void RenderSystem::Detach() {
    renderer_ = nullptr;
}

void RenderSystem::RequestCapture(std::string path) {
    captures_.push_back(std::move(path));
}

bool RenderSystem::CaptureNow(const std::string& path) {
    if (!renderer_) {
        Log::Error("Screenshot '{}' not taken: nothing renders in this run", path);
        return false;
    }
    renderer_->Draw();
    ++framesDrawn_;
    bool ok = renderer_->SavePNG(path);
    // A bool adds as 0 or 1, so failed saves are not counted.
    capturesWritten_ += ok;
    return ok;
}

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    if (!renderer_) {
        for (auto& path : captures_)
            Log::Error("Screenshot '{}' not taken: nothing renders in this run", path);
        captures_.clear();
        return;
    }
    // With everyFrame_ off, a frame without a waiting capture costs no drawing.
    if (!everyFrame_ && captures_.empty()) return;
    renderer_->Draw();
    ++framesDrawn_;
    // One drawn frame serves every queued path.
    auto paths = std::move(captures_);
    captures_.clear();
    for (auto& path : paths) capturesWritten_ += renderer_->SavePNG(path);
}

}  // namespace engine
