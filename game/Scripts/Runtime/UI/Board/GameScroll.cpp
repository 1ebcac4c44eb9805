/*
 * Settles at the start of a drag who owns the gesture, and keeps to that until the end. A refused
 * drag is not passed to the base class at any stage, so the ScrollView sees no drag without its
 * beginning.
 */
#include "game/Scripts/Runtime/UI/Board/GameScroll.h"

#include <cmath>

#include "engine/ui/events/PointerEventData.h"

void GameScroll::OnBeginDrag(engine::PointerEventData& eventData) {
    // A delta of (10, 4) compares 5 with 4 and scrolls; (10, 6) compares 5 with 6 and is refused.
    if (std::fabs(0.5f * eventData.delta.x) < std::fabs(eventData.delta.y)) {
        eventData.delta.y = 0;
        draggingSide = true;
        return;
    }
    isScrolling = true;
    engine::ScrollView::OnBeginDrag(eventData);
}

void GameScroll::OnDrag(engine::PointerEventData& eventData) {
    if (draggingSide) {
        eventData.delta.y = 0;
        return;
    }
    engine::ScrollView::OnDrag(eventData);
}

void GameScroll::OnEndDrag(engine::PointerEventData& eventData) {
    if (draggingSide) {
        draggingSide = false;
        return;
    }
    isScrolling = false;
    engine::ScrollView::OnEndDrag(eventData);
}
