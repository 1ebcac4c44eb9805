/*
 * Remembers the scroll position and page when a drag begins, then at its end lets ListPaging turn
 * the distance moved into a target page and has the list glide there. The _isDragging flag ties
 * the two events together.
 */
#include "game/Scripts/Runtime/UI/UnlockedElementList/FlickSnap.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/ListPaging.h"

namespace Tolvarin::Runtime::UI {

using UnlockedElementList::ListPaging;

void FlickSnap::Awake() {
    rectTransform = sceneObject()->transformAs<engine::RectTransform>();
}

float FlickSnap::PageWidth() const {
    const engine::RectTransform* rect = rectTransform.Get();
    return rect ? rect->rect().width : 0;
}

void FlickSnap::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::RecyclingList* list = scroller.Get();
    // Returning before _isDragging is set also makes OnEndDrag skip this drag.
    if (!list || list->isTweening()) return;
    _isDragging = true;
    _dragStartPosition = eventData.position;
    scrollStartPosition = list->scrollPosition();
    // This stays the page the drag began on; it is not updated to the landing page. With a page
    // width of 1000, a start at 2000 gives 2.
    _currentIndex = ListPaging::StartIndex(scrollStartPosition, PageWidth());
}

void FlickSnap::OnEndDrag(engine::PointerEventData&) {
    if (!_isDragging) return;
    _isDragging = false;
    engine::RecyclingList* list = scroller.Get();
    // An unlaid list has no pages to flick between.
    if (!list || !(PageWidth() > 0)) return;
    // From page 2, a move from 2000 to 1940 is -60 and gives page 1; dragging back from page 0
    // gives 0 again, so the list returns to it.
    auto target =
        ListPaging::FlickTarget(_currentIndex, list->scrollPosition() - scrollStartPosition, MaxDataElements);
    if (!target) return;
    list->JumpToDataIndex(*target, 0, 0, true, snapTweenType, snapTweenTime);
}

}  // namespace Tolvarin::Runtime::UI
