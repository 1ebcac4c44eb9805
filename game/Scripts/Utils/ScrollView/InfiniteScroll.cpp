/*
 * Drag events only record a direction, and the view's value-changed event does the recycling. The
 * two meet in positiveDrag, which keeps its value after the drag and so still steers any scrolling
 * that follows. Each recycling step takes sizes and pitch from the ScrollContent and changes
 * position and sibling order together, so the first and last child stay the two ends of the list.
 */
#include "game/Scripts/Utils/ScrollView/InfiniteScroll.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Utils/ScrollView/ScrollContent.h"

void InfiniteScroll::Start() {
    if (engine::ScrollView* view = scrollView.Get())
        scrolled_ = view->onValueChanged.Subscribe([this](engine::Vec2) { OnViewScroll(); });
}

void InfiniteScroll::OnBeginDrag(engine::PointerEventData& eventData) {
    lastDragPosition_ = eventData.position;
}

void InfiniteScroll::OnDrag(engine::PointerEventData& eventData) {
    const bool horizontal = !scrollContent || scrollContent->horizontal;
    const float now = horizontal ? eventData.position.x : eventData.position.y;
    const float before = horizontal ? lastDragPosition_.x : lastDragPosition_.y;
    // Movement purely across the list's axis leaves the earlier direction standing.
    if (now != before) positiveDrag = now > before;
    lastDragPosition_ = eventData.position;
}

void InfiniteScroll::OnViewScroll() {
    // A fast scroll may carry several children past the edge at once.
    const int children = scrollContent ? scrollContent->transform()->childCount() : 0;
    // The child count caps this at one pass over the list, so it ends even if moved children are
    // still out of bounds.
    for (int i = 0; i < children && RecycleOne(); ++i) {
    }
}

bool InfiniteScroll::RecycleOne() {
    engine::ScrollView* view = scrollView.Get();
    ScrollContent* content = scrollContent.Get();
    // With a single child, leading and other would be the same object, placed one pitch from
    // itself on each call.
    if (!view || !content || content->transform()->childCount() < 2) return false;
    engine::RectTransform* viewport = view->viewport();
    if (!viewport) return false;
    engine::Transform* items = content->transform();
    const int last = items->childCount() - 1;
    const bool horizontal = content->horizontal;
    // The content moves with the pointer: a positive drag carries the children towards the right
    // (or top) edge.
    const bool leadingIsLast = horizontal == positiveDrag;
    // Rows run left to right but columns top to bottom, so a positive drag picks the last child of
    // a row and the first of a column.
    auto* leading = dynamic_cast<engine::RectTransform*>(items->GetChild(leadingIsLast ? last : 0));
    auto* other = dynamic_cast<engine::RectTransform*>(items->GetChild(leadingIsLast ? 0 : last));
    if (!leading || !other) return false;
    const engine::Rect bounds = viewport->rect();
    const engine::Vec3 centre = viewport->InverseTransformPoint(leading->position());
    const float half = (horizontal ? content->childWidth() : content->childHeight()) / 2;
    const float at = horizontal ? centre.x : centre.y;
    const float lowEdge = horizontal ? bounds.xMin() : bounds.yMin();
    const float highEdge = horizontal ? bounds.xMax() : bounds.yMax();
    const bool towardsHigh = positiveDrag;
    // The whole child must be past the edge: with highEdge 150, threshold 10 and half 50, a centre
    // at 211 is out (161 > 160) and one at 210 is not.
    const bool out = towardsHigh ? at - half > highEdge + outOfBoundsThreshold
                                 : at + half < lowEdge - outOfBoundsThreshold;
    if (!out) return false;
    // Next to the child at the other end, one pitch further out.
    engine::Vec2 p = other->anchoredPosition();
    // Dragging right with a pitch of 110 and the other end at x -220 puts the child at -330.
    const float step = towardsHigh ? -content->Pitch() : content->Pitch();
    if (horizontal)
        p.x += step;
    else
        p.y += step;
    leading->SetAnchoredPosition(p);
    if (leadingIsLast)
        leading->SetAsFirstSibling();
    else
        leading->SetAsLastSibling();
    return true;
}
