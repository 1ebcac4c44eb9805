#pragma once
// Puts rendering into the frame: in the render phase (after layout, before end-of-frame routines) the
// attached renderer draws the canvases, every frame for a window, or only in frames that capture a
// screenshot for the headless backend. Screenshots requested before the render phase come from the
// same frame; later ones from the next.

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Renderer;

class RenderSystem final : public EngineSystem {
  public:
    static RenderSystem& Get() { return Engine::Current().GetSystem<RenderSystem>(); }

    // The renderer is borrowed; Detach before it goes away.
    void Attach(Renderer* renderer, bool everyFrame);
    void Detach();
    Renderer* renderer() const { return renderer_; }
    // True while a renderer draws every frame: someone is watching (a window), not a headless run.
    bool drawsEveryFrame() const { return renderer_ && everyFrame_; }

    void RequestCapture(std::string path);
    // Draws the current state now and saves it; false (logged) without a renderer or on a write error.
    bool CaptureNow(const std::string& path);
    // Frames drawn since the renderer was attached.
    int64_t framesDrawn() const { return framesDrawn_; }
    // Screenshots written successfully so far.
    int capturesWritten() const { return capturesWritten_; }

    void OnPhase(FramePhase phase) override;

  private:
    Renderer* renderer_ = nullptr;
    bool everyFrame_ = false;
    int64_t framesDrawn_ = 0;
    int capturesWritten_ = 0;
    std::vector<std::string> captures_;
};

}  // namespace engine
