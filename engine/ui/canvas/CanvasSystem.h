#pragma once
// The engine's list of enabled canvases and the per-frame canvas work: canvases are fitted to the
// screen at the start of input handling and again before layout, and `willRenderCanvases` is raised
// in the layout phase (layout groups hook in there). Collect walks the canvases for the renderer and
// the event system.

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/canvas/CanvasCollector.h"
#include "engine/ui/canvas/CanvasFrame.h"

namespace engine {

class Canvas;

class CanvasSystem final : public EngineSystem {
  public:
    static CanvasSystem& Get() { return Engine::Current().GetSystem<CanvasSystem>(); }

    void OnPhase(FramePhase phase) override;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    void RefreshCanvases();
    // Walks every root canvas now; the returned frame is reused by the next call.
    const CanvasFrame& Collect();

    // Raised in the layout phase of every frame, before rendering.
    Event<> willRenderCanvases;

    // Changes whenever a fade group's interactable state may have changed, so widgets re-check it.
    uint64_t groupGeneration() const { return groupGeneration_; }
    void GroupsChanged() { ++groupGeneration_; }

  private:
    std::vector<Canvas*> canvases_;
    CanvasCollector collector_;
    CanvasFrame frame_;
    uint64_t groupGeneration_ = 1;
};

}  // namespace engine
