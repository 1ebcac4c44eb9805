/*
 * Keeps the enabled canvases in the order they were added and refreshes them by frame phase; the
 * collector gets the same list and skips nested canvases itself.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/ui/canvas/Canvas.h"

namespace engine {

void CanvasSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        RefreshCanvases();
    } else if (phase == FramePhase::Layout) {
        RefreshCanvases();
        // Raised after the refresh, so listeners see canvases already fitted to the screen.
        willRenderCanvases.Invoke();
    }
}

void CanvasSystem::Add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    GroupsChanged();
}

void CanvasSystem::Remove(Canvas* canvas) {
    std::erase(canvases_, canvas);
    GroupsChanged();
}

void CanvasSystem::RefreshCanvases() {
    for (Canvas* c : canvases_) c->Refresh();
}

const CanvasFrame& CanvasSystem::Collect() {
    collector_.Collect(canvases_, frame_);
    return frame_;
}

}  // namespace engine
