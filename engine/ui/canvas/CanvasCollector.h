#pragma once
// Walks the hierarchies of the root canvases in hierarchy order and fills a CanvasFrame: active,
// enabled graphics with their accumulated fade-group state and clip; a nested canvas that overrides
// sorting starts a batch of its own. Storage of the frame is reused between walks.

#include <vector>

#include "engine/ui/canvas/CanvasFrame.h"

namespace engine {

class ImageMask;
class RectMask;
class Transform;

class CanvasCollector {
  public:
    void Collect(const std::vector<Canvas*>& rootCanvases, CanvasFrame& frame);

  private:
    struct State {
        float alpha;
        bool blocks;
        int clip;
        size_t batch;
    };
    void Walk(const Transform* t, State state, bool batchRoot);
    size_t StartBatch(Canvas* canvas);
    void PushClip(const RectMask& mask, const ImageMask* imageMask, State& state);

    CanvasFrame* frame_ = nullptr;
    size_t used_ = 0;
};

}  // namespace engine
