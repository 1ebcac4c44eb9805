/*
 * Flattens the canvas hierarchies into batches of items, with a table of clips that the items
 * refer to by index. Collect starts a batch for each active root canvas, and Walk descends depth
 * first, passing State by value, so what an object changes reaches its own subtree but not its
 * siblings. StartBatch and PushClip write to the frame that Collect has set, so they work only
 * during a Collect. Sorting comes last, because State refers to batches by index while the walk
 * runs.
 */
#include "engine/ui/canvas/CanvasCollector.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ImageMask.h"
#include "engine/ui/canvas/RectMask.h"

namespace engine {

void CanvasCollector::Collect(const std::vector<Canvas*>& rootCanvases, CanvasFrame& frame) {
    frame_ = &frame;
    used_ = 0;
    frame.clips.clear();
    frame.clipShapes.clear();
    for (Canvas* canvas : rootCanvases) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        size_t batch = StartBatch(canvas);
        Walk(canvas->transform(), State{1, true, -1, batch}, true);
    }
    for (size_t i = used_; i < frame.batches.size(); ++i) frame.batches[i].items.clear();
    frame.batches.resize(used_);
    // Lower sorting orders draw first; equal orders keep their hierarchy order.
    std::stable_sort(
        frame.batches.begin(), frame.batches.end(),
        [](const CanvasBatch& a, const CanvasBatch& b) { return a.sortingOrder < b.sortingOrder; });
    frame_ = nullptr;
}

// Reuses a batch of the previous walk when one is left, so its item storage is kept. Growing the
// vector can move the batches, which is why the index is returned and not a reference.
size_t CanvasCollector::StartBatch(Canvas* canvas) {
    if (used_ == frame_->batches.size()) frame_->batches.emplace_back();
    CanvasBatch& b = frame_->batches[used_];
    b.canvas = canvas;
    b.sortingOrder = canvas->sortingOrder();
    b.items.clear();
    return used_++;
}

void CanvasCollector::Walk(const Transform* t, State state, bool batchRoot) {
    SceneObject* obj = t->sceneObject();
    if (!obj->activeInHierarchy()) return;

    // One cast per component; graphics come after the groups of the same object have applied.
    std::array<CanvasElement*, 8> graphics{};
    size_t graphicCount = 0;
    const RectMask* mask = nullptr;
    for (auto& c : obj->components()) {
        auto* e = dynamic_cast<CanvasElement*>(c.get());
        if (!e || !e->isActiveAndEnabled()) continue;
        switch (e->canvasRole()) {
            case CanvasRole::Canvas:
                // Collect has already started the batch of the root, so its own canvas must not
                // open a second one.
                if (!batchRoot && static_cast<Canvas*>(e)->overrideSorting())
                    state.batch = StartBatch(static_cast<Canvas*>(e));
                break;
            case CanvasRole::Group: {
                auto* g = static_cast<FadeGroup*>(e);
                // Alpha 0.5 below a group of 0.5 gives 0.25; a group that ignores its parents
                // starts again from its own values and stays at 0.5.
                if (g->ignoreParentGroups()) {
                    state.alpha = g->alpha();
                    state.blocks = g->blocksRaycasts();
                } else {
                    state.alpha *= g->alpha();
                    state.blocks = state.blocks && g->blocksRaycasts();
                }
                break;
            }
            case CanvasRole::Clip:
                mask = static_cast<const RectMask*>(e);
                break;
            case CanvasRole::Graphic:
                if (graphicCount < graphics.size()) graphics[graphicCount++] = e;
                break;
        }
    }
    auto* imageMask = dynamic_cast<const ImageMask*>(mask);
    const bool drawOwn = !imageMask || imageMask->showMaskGraphic();
    // Taken only after the component loop, since StartBatch may move the batches, and not used
    // again once the children are walked.
    auto& items = frame_->batches[state.batch].items;
    for (size_t i = 0; i < graphicCount; ++i)
        items.push_back(
            CanvasItem{static_cast<Graphic*>(graphics[i]), state.alpha, state.blocks, state.clip, drawOwn});

    // Comes after the object's own items, so they keep the outer clip and only the children get
    // the new one.
    if (mask) PushClip(*mask, imageMask, state);
    for (const Transform* child : t->children()) Walk(child, state, false);
}

void CanvasCollector::PushClip(const RectMask& mask, const ImageMask* imageMask, State& state) {
    Rect r = mask.worldClipRect();
    const ConvexPolygon* outerShape =
        state.clip >= 0 ? &frame_->clipShapes[static_cast<size_t>(state.clip)] : nullptr;
    ConvexPolygon shape;
    if (imageMask) shape = imageMask->worldClipShape();
    // Upright masks inside plain rectangles take the simpler branch below. Once an outer clip has
    // an exact shape, even a RectMask inside it needs one.
    const bool shaped = (imageMask && !shape.IsUprightRect()) || (outerShape && outerShape->count > 0);
    if (shaped) {
        // A rotated shape, or anything inside one: intersect the exact shapes and keep their bounds.
        if (!imageMask) shape = ConvexPolygon::FromRect(r);
        if (outerShape) {
            const Rect& outer = frame_->clips[static_cast<size_t>(state.clip)];
            shape = shape.Intersect(outerShape->count > 0 ? *outerShape : ConvexPolygon::FromRect(outer));
        }
        // A count of 0 would make ClipContains test the bounds alone, so an empty result is marked
        // with 1.
        if (shape.empty()) shape.count = 1;  // masks that do not overlap let nothing show
        r = shape.Bounds();
    } else {
        shape.count = 0;
        if (state.clip >= 0) {
            const Rect& outer = frame_->clips[static_cast<size_t>(state.clip)];
            float x0 = std::max(r.xMin(), outer.xMin()), y0 = std::max(r.yMin(), outer.yMin());
            float x1 = std::min(r.xMax(), outer.xMax()), y1 = std::min(r.yMax(), outer.yMax());
            // For clips from 0 to 10 and from 20 to 30, x0 is 20 and x1 is 10; the max makes the
            // width 0 instead of -10.
            r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
    }
    // Both lists grow together, so one index serves both. Pushing may move the element outerShape
    // points to, so it follows the last use.
    frame_->clips.push_back(r);
    frame_->clipShapes.push_back(shape);
    state.clip = static_cast<int>(frame_->clips.size() - 1);
}

}  // namespace engine
